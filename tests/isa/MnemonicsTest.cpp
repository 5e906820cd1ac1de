// The rules of the mnemonic table as the assembler reads it. Which code each mnemonic stands
// for is pinned, with what the word does, in the processor's instruction table.
#include "isa/Mnemonics.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <string_view>

#include "isa/Decode.h"
#include "words/Word.h"

namespace torvex {
namespace {

std::string Cased(std::string_view text, int (*change)(int)) {
    std::string cased;
    for (const char ch : text)
        cased += static_cast<char>(change(static_cast<unsigned char>(ch)));
    return cased;
}

TEST(Mnemonics, EachNameReadsBackAsItsCodeInAnyCase) {
    int named = 0;
    for (int code = 0; code < kMemorySize; ++code) {
        const std::string_view name = MnemonicName(code);
        if (name.empty())
            continue;
        ++named;
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(MnemonicCode(name), code);
        EXPECT_EQ(MnemonicCode(Cased(name, [](int ch) { return std::tolower(ch); })), code);
        std::string mixed(name);
        mixed[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(mixed[0])));
        EXPECT_EQ(MnemonicCode(mixed), code);
    }
    EXPECT_GT(named, 0);
}

// Two micro-operations of one group combine, written in either order, as their codes do; of
// those, only CLA, CMA and IAC with each other and SZA with SMA are mnemonics.
TEST(Mnemonics, OnlyTheFourCombinationsAreAcceptedInEitherOrder) {
    const MicroOperation all[] = {MicroOperation::kCla, MicroOperation::kCma, MicroOperation::kRal,
                                  MicroOperation::kIac, MicroOperation::kSza, MicroOperation::kSma,
                                  MicroOperation::kRar, MicroOperation::kHlt};
    const auto combines = [](MicroOperation op) {
        return op == MicroOperation::kCla || op == MicroOperation::kCma ||
               op == MicroOperation::kIac;
    };
    for (const MicroOperation a : all) {
        for (const MicroOperation b : all) {
            const int codeA = MicroOperationCode(a), codeB = MicroOperationCode(b);
            const std::string text =
                std::string(MnemonicName(codeA)) + "," + std::string(MnemonicName(codeB));
            SCOPED_TRACE(text);
            const bool accepted =
                a != b && ((combines(a) && combines(b)) || (IsSkipTest(a) && IsSkipTest(b)));
            EXPECT_EQ(MnemonicCode(text), accepted ? (codeA | codeB) : NoValue);
        }
    }
}

TEST(Mnemonics, NothingElseIsAMnemonic) {
    for (const std::string_view text :
         {"CLA,IAC,CMA", "SZA,SMA,SZA", "CLA,", ",CLA", "CLA ", " CLA", "CLA, IAC", "JMPX", "JM",
          "I", "", "NOP,CLA", "IOT", "OPR", "\xc3\x81ND"}) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(MnemonicCode(text), NoValue);
    }
    EXPECT_EQ(MnemonicCode(std::string_view("TAD\0", 4)), NoValue);
}

// Every byte in every place of every mnemonic, against a plain map of the names (both
// orders of a combination): the text reads as the name it spells when its ASCII letters are
// upper-cased, and as nothing when it spells none (a letter 0x80 away, "@" or "[" beside
// "A" and "Z", a lower-case letter where a comma belongs).
TEST(Mnemonics, EveryByteInEveryPlaceReadsAsAPlainMapOfTheNamesSays) {
    std::map<std::string, int> names;
    for (int code = 0; code < kMemorySize; ++code) {
        const std::string name(MnemonicName(code));
        if (name.empty())
            continue;
        names[name] = code;
        if (const std::size_t comma = name.find(','); comma != std::string::npos)
            names[name.substr(comma + 1) + "," + name.substr(0, comma)] = code;
    }
    ASSERT_EQ(names.size(), 31U);
    for (const auto& entry : names) {
        const std::string& name = entry.first;
        for (std::size_t at = 0; at < name.size(); ++at) {
            for (int byte = 0; byte < 256; ++byte) {
                std::string text = name;
                text[at] = static_cast<char>(byte);
                std::string upper = text;
                for (char& ch : upper) {
                    if (ch >= 'a' && ch <= 'z')
                        ch = static_cast<char>(ch - 'a' + 'A');
                }
                const auto found = names.find(upper);
                ASSERT_EQ(MnemonicCode(text), found == names.end() ? NoValue : found->second)
                    << name << " with byte " << byte << " at " << at;
            }
        }
    }
}

}  // namespace
}  // namespace torvex
