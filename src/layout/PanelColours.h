// The panel's colours, as RGB triples, for whichever front end paints it.
#pragma once

#include <array>

namespace torvex::layout {

struct Rgb {
    int red, green, blue;
};

// The window background and a switch's face outside its paddle.
constexpr Rgb kPanelGrey{192, 192, 192};
constexpr Rgb kBlack{0, 0, 0};
// A lamp's disc.
constexpr Rgb kLampLit{255, 0, 0};
constexpr Rgb kLampDark{128, 0, 0};

// A paddle by its colour setting (0 red, 1 grey, 2 black): its body, the block that shows
// which way it is thrown, and the strip at the end it is thrown to.
struct PaddleColours {
    Rgb body, block, strip;
};

constexpr std::array<PaddleColours, 3> kPaddles = {{
    {{255, 0, 0}, {128, 0, 0}, {254, 82, 95}},
    {{128, 128, 128}, {69, 69, 69}, {192, 192, 192}},
    {{0, 0, 0}, {69, 69, 69}, {128, 128, 128}},
}};

}  // namespace torvex::layout
