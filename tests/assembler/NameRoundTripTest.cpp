// The names the memory window and the trace give instruction words, written back into a
// source: every name a source can use assembles to its word, and every other one says so and
// cannot be mistaken for a name that does.
#include <gtest/gtest.h>

#include <string>

#include "assembler/Assembler.h"
#include "isa/InstructionName.h"
#include "words/OctalText.h"

namespace torvex::test {
namespace {

TEST(NameRoundTripTest, EveryNameShownAssemblesToItsWordOrSaysHowToWriteIt) {
    int readable = 0, unreadable = 0;
    for (int word = 0300; word <= 0377; ++word) {
        SCOPED_TRACE(OctalText(word));
        Memory memory{};
        memory.Fill(0252);
        Assembler assembler(memory);
        const std::string name = InstructionName(word);
        assembler.AssembleLine("        " + name);
        const std::string note = NoMnemonicNote(word);
        if (note.empty()) {
            ++readable;
            EXPECT_EQ(memory[0], word) << name;
        } else {
            ++unreadable;
            EXPECT_NE(memory[0], word) << name;
            EXPECT_EQ(name.find(','), std::string::npos) << name;  // not a mnemonic's spelling
            EXPECT_EQ(note, name + " has no mnemonic: a source writes it as the number " +
                                OctalText(word));
        }
    }
    // The mnemonic table's 21 operate and input-output codes, and their devices 1 and 3.
    EXPECT_EQ(readable, 29);
    EXPECT_EQ(unreadable, 64 - 29);
}

TEST(NameRoundTripTest, CombinationsWithoutAMnemonicAreJoinedByPlus) {
    const struct {
        int word;
        const char* name;
    } cases[] = {
        {0352, "CLA+RAL"}, {0372, "SZA+RAR"},     {0371, "SZA+HLT"}, {0351, "CLA,IAC"},
        {0374, "SZA,SMA"}, {0355, "CLA+CMA+IAC"}, {0345, "CMA,IAC"}, {0340, "NOP"},
        {0360, "OPR"},     {0300, "IOT"},         {0316, "KRB 1"},   {0044, "TAD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InstructionName(c.word), c.name) << OctalText(c.word);
    EXPECT_EQ(NoMnemonicNote(0352),
              "CLA+RAL has no mnemonic: a source writes it as the number 352");
    EXPECT_EQ(NoMnemonicNote(0360), "OPR has no mnemonic: a source writes it as the number 360");
    EXPECT_EQ(NoMnemonicNote(0351), "");
    EXPECT_EQ(NoMnemonicNote(0044), "");
}

}  // namespace
}  // namespace torvex::test
