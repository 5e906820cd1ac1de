// Words as the windows show them: the three octal digits of words/OctalText as a QString.
#pragma once

#include <QString>

namespace torvex::drawing {

// The low 8 bits of value as three octal digits: 0 -> "000", 255 -> "377".
QString OctalString(int value);

}  // namespace torvex::drawing
