// The mnemonic table: 31 mnemonics for 27 codes. The group of an instruction follows from
// its code alone.
#pragma once

#include <string_view>

namespace torvex {

// The code of text, compared in upper case ("jmp", "Cla,Iac"), or NoValue.
int MnemonicCode(std::string_view text);

// The first mnemonic of the table whose code is exactly code, or empty: the name a listing or
// trace gives a word.
std::string_view MnemonicName(int code);

constexpr bool IsMemoryReference(int code) {
    return code < 0300;
}
constexpr bool IsInputOutput(int code) {
    return code >= 0300 && code < 0340;
}

}  // namespace torvex
