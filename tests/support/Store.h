// A word as it was stored at an address, printed in octal as "AAA:WWW".
#pragma once

#include <cstdio>
#include <ostream>

namespace torvex::test {

struct Store {
    int address;
    int word;
    bool operator==(const Store&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Store& s) {
    char text[16];
    std::snprintf(text, sizeof text, "%03o:%03o", s.address & 0xFFF, s.word & 0xFFF);
    return out << text;
}

}  // namespace torvex::test
