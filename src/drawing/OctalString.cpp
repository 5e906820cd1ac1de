/*
 * Formats through a three-character buffer with no room for a terminator, so the length is passed
 * explicitly.
 */
#include "drawing/OctalString.h"

#include "words/OctalText.h"

namespace torvex::drawing {

QString OctalString(int value) {
    char digits[3];
    OctalText(value, digits);
    return QString::fromLatin1(digits, 3);
}

}  // namespace torvex::drawing
