// The front panel's layout: every control's place in twips, its caption, its settings and
// what a screen reader calls it. The desktop and the browser both build their panel from it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "layout/Pixels.h"
#include "processor/Processor.h"

namespace torvex::layout {

struct Box {
    int left, top, width, height;
};

constexpr PixelBox ToPixelBox(const Box& box) {
    return PixelsOf(box.left, box.top, box.width, box.height);
}

// Captions hang from the top of their box, against its left or right edge or centred.
enum class Align { kLeft, kRight, kCentre };

struct Caption {
    const char* name;
    const char* text;
    Box box;
    Align alignment;
};

constexpr Align kRight = Align::kRight;
constexpr Align kLeft = Align::kLeft;
constexpr Align kCentre = Align::kCentre;

// The captions' fonts, in points: the names beside the lamps (bold), the switches' digits and
// the command switches' names. Liberation Sans, which has Arial's metrics, stands in for the
// faces the panel was designed with.
constexpr double kNamePoints = 9.6;
constexpr double kDigitPoints = 12;
constexpr double kCommandPoints = 6.6;

constexpr Box kClientArea{0, 0, 10920, 4572};

// Register displays, 3735 x 375 at left 840, their names to the right.
struct RegisterRow {
    const char* name;
    Register Processor::*reg;
    int top;
    bool was7Bits;
    Caption label;
};

constexpr std::array<RegisterRow, 4> kRegisters = {{
    {"PC", &Processor::PC, 840, true, {"PCLabel", "PC", {4800, 840, 270, 240}, kLeft}},
    {"MA", &Processor::MA, 1320, true, {"MALabel", "MA", {4800, 1320, 300, 240}, kLeft}},
    {"MB", &Processor::MB, 1800, false, {"MBLabel", "MB", {4800, 1800, 300, 240}, kLeft}},
    {"AC", &Processor::AC, 2280, false, {"ACLabel", "AC", {4800, 2280, 270, 240}, kLeft}},
}};
constexpr Box RegisterBox(int top) {
    return {840, top, 3735, 375};
}

// A register's lamp within its display: bit 0 on the right, 480 twips apart; a display that
// was seven bits wide has its bit 7 lamp 25 twips further right.
constexpr Box RegisterLampBox(const RegisterRow& row, int bit) {
    const int shift = bit == 7 && row.was7Bits ? 25 : 0;
    return {840 + 3360 - 480 * bit + shift, row.top, 375, 375};
}

// Lamps, 375 x 375: the opcode lamps by code 0 to 7, then RUN, FETCH, DEFER, EXECUTE.
struct LampPlace {
    int left, top;
    Caption label;
};

constexpr std::array<LampPlace, 8> kOpcodeLamps = {{
    {6000, 840, {"Label1", "AND", {5325, 840, 405, 240}, kRight}},
    {6000, 1320, {"TADLabel", "TAD", {5340, 1320, 390, 240}, kRight}},
    {6000, 1800, {"ISZLabel", "ISZ", {5430, 1800, 300, 240}, kRight}},
    {6000, 2280, {"DCALabel", "DCA", {5325, 2280, 405, 240}, kRight}},
    {6480, 2280, {"JMSLabel", "JMS", {7080, 2280, 405, 240}, kLeft}},
    {6480, 1800, {"JMPLabel", "JMP", {7080, 1800, 405, 240}, kLeft}},
    {6480, 1320, {"IOTLabel", "IOT", {7080, 1320, 330, 240}, kLeft}},
    {6480, 840, {"OPRLabel", "OPR", {7080, 840, 420, 240}, kLeft}},
}};

struct StateLampPlace {
    Lamp Processor::*lamp;
    LampPlace place;
};

constexpr std::array<StateLampPlace, 4> kStateLamps = {{
    {&Processor::RunLED, {9000, 840, {"RunLabel", "RUN", {8385, 840, 405, 240}, kRight}}},
    {&Processor::FetchLED, {9000, 1320, {"FetchLabel", "FETCH", {8160, 1320, 630, 240}, kRight}}},
    {&Processor::DeferLED, {9000, 1800, {"DeferLabel", "DEFER", {8160, 1800, 630, 240}, kRight}}},
    {&Processor::ExecuteLED,
     {9000, 2280, {"ExecuteLabel", "EXECUTE", {7905, 2280, 885, 240}, kRight}}},
}};

constexpr int kLampSize = 375;

// Switches, all at top 3480 and 495 x 735, each with its caption above it.
constexpr int kSwitchTop = 3480;
constexpr int kSwitchWidth = 495;
constexpr int kSwitchHeight = 735;

// The settings a switch is built with.
struct SwitchSettings {
    bool biased = false;
    int colour = 0;  // 0 red, 1 grey, 2 black
    std::int16_t state = 0;
};

struct SwitchPlace {
    const char* name;
    int left;
    SwitchSettings settings;
    Caption caption;
    const char* toolTip;
    const char* spokenName;
    const char* position0;
    const char* position1;
    char key;  // the key that works the switch as the mouse does, named in its tool tip
};

// Switch1(i) stands at 4200 - 480 i; its digit is centred over it.
constexpr int DataSwitchLeft(int i) {
    return 4200 - 480 * i;
}
constexpr Box DataCaptionBox(int i) {
    return i == 0 ? Box{4320, 3000, 255, 300} : Box{1005 + 480 * (7 - i), 3000, 165, 300};
}
constexpr Box SwitchBox(int left) {
    return {left, kSwitchTop, kSwitchWidth, kSwitchHeight};
}
constexpr Box LampBox(const LampPlace& place) {
    return {place.left, place.top, kLampSize, kLampSize};
}
// What the data switches are called and say, followed by their number: "Data switch 3", with
// "off" and "on"; the tool tip adds the keys that type them.
constexpr const char* kDataSwitchName = "Data switch";
constexpr const char* kDataSwitchPosition0 = "off";
constexpr const char* kDataSwitchPosition1 = "on";
// A lamp is named by its register and bit ("PC bit 7") or by its caption ("RUN lamp"), then
// its state.
constexpr const char* kLampLitWord = "lit";
constexpr const char* kLampDarkWord = "dark";

// The command switches in the order of the table below.
enum CommandSwitch { kLoadAddr, kDeposit, kExamine, kRun, kHalt, kSingleCont, kFast };

constexpr std::array<SwitchPlace, 7> kCommandSwitches = {{
    {"LoadAddr",
     6000,
     {true, 2, 0},
     {"Label2", "LOAD ADDR", {5940, 3000, 510, 360}, kCentre},
     "LOAD ADDR: on release, load PC from the data switches",
     "LOAD ADDR switch",
     "released",
     "held",
     'L'},
    {"Deposit",
     6480,
     {true, 0, 0},
     {"Label3", "DEP", {6480, 3000, 510, 180}, kCentre},
     "DEP: store the data switches at PC, then advance PC",
     "DEP switch",
     "released",
     "held",
     'D'},
    {"Examine",
     6960,
     {true, 0, 0},
     {"Label4", "EXAM", {6930, 3000, 570, 180}, kCentre},
     "EXAM: show the word at PC in MB, then advance PC",
     "EXAM switch",
     "released",
     "held",
     'E'},
    {"Run",
     8040,
     {true, 0, 0},
     {"Label5", "RUN", {8040, 3000, 510, 180}, kCentre},
     "RUN: run the program from PC",
     "RUN switch",
     "released",
     "held",
     'R'},
    {"Halt",
     8520,
     {true, 2, 0},
     {"Label6", "HALT", {8520, 3000, 510, 180}, kCentre},
     "HALT: hold to stop the run at the end of the instruction",
     "HALT switch",
     "released",
     "held",
     'H'},
    {"SingleCont",
     9000,
     {false, 1, 1},
     {"Label7", "SINGLE CONT", {8955, 3000, 600, 360}, kCentre},
     "SINGLE/CONT: one instruction for each RUN, or run on",
     "SINGLE/CONT switch",
     "SINGLE",
     "CONT",
     'S'},
    {"Fast",
     9480,
     {false, 1, 1},
     {"Label8", "SLOW FAST", {9480, 3000, 510, 360}, kCentre},
     "SLOW/FAST: one major state a second, or one every 5 ms",
     "SLOW/FAST switch",
     "SLOW",
     "FAST",
     'F'},
}};

// The black panels behind the lamps, Frame1 to Frame3 from the left; the lamp surface paints
// them.
constexpr std::array<Box, 3> kFrames = {{
    {720, 720, 3975, 2055},
    {5880, 720, 1095, 2055},
    {8880, 720, 1095, 2055},
}};

// The black panel a box (a lamp) lies within, as an index into kFrames; -1 for one on the grey.
constexpr int FrameOf(const Box& box) {
    for (std::size_t i = 0; i < kFrames.size(); ++i) {
        const Box& f = kFrames[i];
        if (box.left >= f.left && box.top >= f.top && box.left + box.width <= f.left + f.width &&
            box.top + box.height <= f.top + f.height)
            return static_cast<int>(i);
    }
    return -1;
}

// Decorations: lines over the data switches, arrows over DEP, EXAM, RUN and HALT, the title
// and the logo. None of them takes the mouse: a click goes through to what lies beneath.
struct Decoration {
    const char* name;
    Box box;
};

// Lines from (left, 3360) to (right, 3360), 5 pixels thick.
struct LinePlace {
    const char* name;
    int left, right;
};
constexpr int kLineY = 3360;
constexpr int kLinePixels = 5;
constexpr std::array<LinePlace, 3> kLines = {{
    {"Line1(0)", 960, 2160},
    {"Line1(1)", 2400, 3120},
    {"Line1(2)", 3360, 4560},
}};

constexpr std::array<Decoration, 4> kArrows = {{
    {"Image1", {6480, 3240, 360, 108}},
    {"Image2", {6960, 3240, 360, 108}},
    {"Image3", {8040, 3240, 360, 108}},
    {"Image4", {8520, 3240, 360, 108}},
}};

constexpr Decoration kLogo{"ZelLogo", {720, 0, 480, 480}};
constexpr Caption kTitle{"TorvexLabel", "TORVEX MICROCOMPUTER", {1320, 120, 2535, 375}, kLeft};

constexpr const char* kLogoName = "Torvex logo";

}  // namespace torvex::layout
