#include "isa/MnemonicSpelling.h"

#include <cstddef>
#include <utility>

#include "isa/Mnemonics.h"
#include "words/Word.h"

namespace torvex {

namespace {

char Upper(char ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

bool Same(char a, char b) {
    return Upper(a) == Upper(b);
}

// a from index i on equals b from index j on.
bool SameFrom(std::string_view a, std::size_t i, std::string_view b, std::size_t j) {
    if (a.size() - i != b.size() - j)
        return false;
    for (; i < a.size(); ++i, ++j) {
        if (!Same(a[i], b[j]))
            return false;
    }
    return true;
}

// True when a and b differ by exactly one edit.
bool OneEditApart(std::string_view a, std::string_view b) {
    if (a.size() < b.size())
        std::swap(a, b);
    if (a.size() - b.size() > 1)
        return false;
    std::size_t i = 0;  // the first difference
    while (i < b.size() && Same(a[i], b[i]))
        ++i;
    if (a.size() != b.size())  // a letter more in a, at i
        return SameFrom(a, i + 1, b, i);
    if (i == a.size())
        return false;  // no difference at all
    if (i + 1 < a.size() && Same(a[i], b[i + 1]) && Same(a[i + 1], b[i]))
        return SameFrom(a, i + 2, b, i + 2);  // two neighbours swapped
    return SameFrom(a, i + 1, b, i + 1);      // one letter wrong
}

}  // namespace

std::string_view MnemonicOneEditAway(std::string_view name) {
    if (name.empty() || MnemonicCode(name) != NoValue)
        return {};
    // Each code's first name: the mnemonics as the table lists them, once each.
    for (int code = 0; code < kMemorySize; ++code) {
        const std::string_view mnemonic = MnemonicName(code);
        if (!mnemonic.empty() && OneEditApart(name, mnemonic))
            return mnemonic;
    }
    return {};
}

}  // namespace torvex
