/*
 * Turns the layout tables into one JSON object that describes how the panel is drawn, from colours
 * and shapes to captions, lamps and switches. PageLayoutJson walks the tables in a fixed order and
 * hands a single JsonText to small helpers, each of which appends exactly one value. Boxes from
 * the tables go through ToPixelBox on the way out, so the reader gets pixels and not layout units.
 * The console object is consulted only for its processor, from which the list of lamps is made;
 * the rest comes from the tables and fixed functions.
 */
#include "web/PageLayout.h"

#include "console/PanelLamps.h"
#include "console/SwitchNames.h"
#include "layout/PanelColours.h"
#include "layout/PanelLayout.h"
#include "layout/PictureShapes.h"
#include "web/JsonText.h"

namespace torvex::web {

namespace {

using namespace layout;

// A box is a bare array, so the order x, y, width, height is part of the format. The casts pick an
// overload of Number: a plain int would convert equally well to long long and double, and the call
// would be ambiguous.
void Put(JsonText& json, const PixelBox& box) {
    json.Open('[').Number(static_cast<long long>(box.x)).Number(static_cast<long long>(box.y));
    json.Number(static_cast<long long>(box.width)).Number(static_cast<long long>(box.height));
    json.Close(']');
}

void Put(JsonText& json, const Shape& shape) {
    Put(json, PixelBox{shape.x, shape.y, shape.width, shape.height});
}

void Put(JsonText& json, const Rgb& rgb) {
    json.Open('[').Number(static_cast<long long>(rgb.red));
    json.Number(static_cast<long long>(rgb.green)).Number(static_cast<long long>(rgb.blue));
    json.Close(']');
}

// The words are the values of the CSS text-align property, hence "center". Left shares the final
// return with a value outside the enumeration.
const char* AlignName(Align alignment) {
    switch (alignment) {
        case Align::kRight:
            return "right";
        case Align::kCentre:
            return "center";
        case Align::kLeft:
            break;
    }
    return "left";
}

// The text is a parameter of its own because the digit captions are made with an empty one in the
// Caption. The size comes in points and is written in whole pixels.
void PutCaption(JsonText& json, const Caption& caption, const std::string& text, double points,
                bool bold, bool wrap) {
    json.Open('{');
    json.Key("name").String(caption.name).Key("text").String(text);
    json.Key("box");
    Put(json, ToPixelBox(caption.box));
    json.Key("align").String(AlignName(caption.alignment));
    json.Key("px").Number(static_cast<long long>(FontPixels(points)));
    json.Key("bold").Bool(bold).Key("wrap").Bool(wrap);
    json.Close('}');
}

void PutSwitch(JsonText& json, const std::string& name, const Box& box, const SwitchSettings& s,
               const std::string& toolTip, const char* position0, const char* position1, char key) {
    json.Open('{');
    json.Key("name").String(name).Key("box");
    Put(json, ToPixelBox(box));
    json.Key("biased").Bool(s.biased).Key("colour").Number(static_cast<long long>(s.colour));
    json.Key("toolTip").String(toolTip);
    json.Key("position0").String(position0).Key("position1").String(position1);
    json.Key("key").String(key == 0 ? std::string() : std::string(1, key));
    json.Close('}');
}

}  // namespace

std::string PageLayoutJson(const console::Console& console) {
    JsonText json;
    json.Open('{');
    json.Key("area");
    Put(json, ToPixelBox(kClientArea));

    json.Key("colours").Open('{');
    json.Key("grey");
    Put(json, kPanelGrey);
    json.Key("black");
    Put(json, kBlack);
    json.Key("lit");
    Put(json, kLampLit);
    json.Key("dark");
    Put(json, kLampDark);
    json.Key("paddles").Open('[');
    // Each entry is an array of three colours without names, so both the order body, block, strip
    // and the order of kPaddles carry meaning.
    for (const PaddleColours& p : kPaddles) {
        json.Open('[');
        Put(json, p.body);
        Put(json, p.block);
        Put(json, p.strip);
        json.Close(']');
    }
    json.Close(']').Close('}');

    json.Key("shapes").Open('{');
    json.Key("disc");
    Put(json, kLampDisc);
    json.Key("paddle");
    Put(json, kSwitchPicture);
    // For block and strip the place in the array is the argument of the function: element 0 comes
    // from 0, element 1 from 1.
    json.Key("block").Open('[');
    Put(json, SwitchBlock(0));
    Put(json, SwitchBlock(1));
    json.Close(']').Key("strip").Open('[');
    Put(json, SwitchStrip(0));
    Put(json, SwitchStrip(1));
    json.Close(']').Key("arrow").Open('[');
    for (int row = 0; row < kArrowPicture.height; ++row)
        Put(json, ArrowRow(row));
    json.Close(']').Close('}');

    json.Key("frames").Open('[');
    for (const Box& frame : kFrames)
        Put(json, ToPixelBox(frame));
    json.Close(']');
    json.Key("lines").Open('[');
    for (const LinePlace& line : kLines)
        Put(json, PixelBox{Px(line.left), Px(kLineY) - kLinePixels / 2,
                           Px(line.right) - Px(line.left), kLinePixels});
    json.Close(']');
    json.Key("arrows").Open('[');
    for (const Decoration& arrow : kArrows)
        Put(json, ToPixelBox(arrow.box));
    json.Close(']');
    json.Key("logo").Open('{').Key("name").String(kLogoName).Key("box");
    Put(json, ToPixelBox(kLogo.box));
    // Its strokes in the order they are drawn: ["circle", x, y, r], ["line", x1, y1, x2, y2],
    // ["plate", x, y, width, height, radius].
    const auto circle = [&](const LogoCircle& c) {
        json.Open('[').String("circle").Number(c.x).Number(c.y).Number(c.radius).Close(']');
    };
    const auto line = [&](const LogoLine& l) {
        json.Open('[').String("line").Number(l.x1).Number(l.y1).Number(l.x2).Number(l.y2);
        json.Close(']');
    };
    // Array order is drawing order: the pivot and the lever come after the plate and so end up on
    // top of it. The stroke coordinates are written as the table has them, without the pixel
    // conversion used for the logo's box.
    json.Key("pen").Number(kLogoPen).Key("strokes").Open('[');
    circle(kLogoLamp);
    for (const LogoLine& ray : kLogoRays)
        line(ray);
    const LogoPlate& p = kLogoPlate;
    json.Open('[').String("plate").Number(p.x).Number(p.y).Number(p.width).Number(p.height);
    json.Number(p.radius).Close(']');
    circle(kLogoPivot);
    line(kLogoLever);
    json.Close(']');
    json.Close('}');

    json.Key("captions").Open('[');
    // Names are bold and stay on one line; the digits and the command captions further down are
    // not bold, and only the command captions may wrap.
    PutCaption(json, kTitle, kTitle.text, kNamePoints, true, false);
    for (const RegisterRow& row : kRegisters)
        PutCaption(json, row.label, row.label.text, kNamePoints, true, false);
    for (const LampPlace& place : kOpcodeLamps)
        PutCaption(json, place.label, place.label.text, kNamePoints, true, false);
    for (const StateLampPlace& state : kStateLamps)
        PutCaption(json, state.place.label, state.place.label.text, kNamePoints, true, false);
    for (int i = 0; i < console::Console::kDataSwitches; ++i) {
        // The Caption is built from name.c_str(), so the string has to outlive the call, which
        // this local does. For i = 3 the caption is named Label0(3) and shows 3.
        const std::string name = "Label0(" + std::to_string(i) + ')';
        PutCaption(json, Caption{name.c_str(), "", DataCaptionBox(i), kCentre}, std::to_string(i),
                   kDigitPoints, false, false);
    }
    for (const SwitchPlace& place : kCommandSwitches)
        PutCaption(json, place.caption, place.caption.text, kCommandPoints, false, true);
    json.Close(']');

    json.Key("lamps").Open('[');
    // Only the name and place of a lamp are written, not whether it is lit. The frame number is
    // worked out from the layout box, before the conversion to pixels.
    for (const console::PanelLamp& lamp : console::PanelLamps(console.processor())) {
        json.Open('{').Key("name").String(lamp.name).Key("box");
        Put(json, ToPixelBox(lamp.box));
        json.Key("frame").Number(static_cast<long long>(FrameOf(lamp.box)));
        json.Close('}');
    }
    json.Close(']');

    json.Key("switches").Open('[');
    for (int i = 0; i < console::Console::kDataSwitches; ++i) {
        // Data switches take the default settings, and the final 0 leaves them without a key.
        PutSwitch(json, console::DataSwitchName(i), SwitchBox(DataSwitchLeft(i)), SwitchSettings{},
                  console::DataSwitchToolTip(i), kDataSwitchPosition0, kDataSwitchPosition1, 0);
    }
    // Counted by index because CommandToolTip is asked by number: its order has to match that of
    // kCommandSwitches.
    for (std::size_t k = 0; k < kCommandSwitches.size(); ++k) {
        const SwitchPlace& place = kCommandSwitches[k];
        PutSwitch(json, place.spokenName, SwitchBox(place.left), place.settings,
                  console::CommandToolTip(k), place.position0, place.position1, place.key);
    }
    json.Close(']');
    json.Close('}');
    return json.Text();
}

}  // namespace torvex::web
