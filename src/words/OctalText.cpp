#include "words/OctalText.h"

namespace torvex {

void OctalText(int value, char out[3]) {
    const int b = value & 0xFF;
    out[0] = static_cast<char>('0' + ((b & 0xC0) >> 6));
    out[1] = static_cast<char>('0' + ((b & 0x38) >> 3));
    out[2] = static_cast<char>('0' + (b & 0x07));
}

std::string OctalText(int value) {
    char digits[3];
    OctalText(value, digits);
    return std::string(digits, 3);
}

}  // namespace torvex
