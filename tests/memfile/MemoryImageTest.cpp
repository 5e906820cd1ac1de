/*
 * Checks the text form of a memory image from both sides, as MemoryImageText writes it and as
 * IsMemoryImage recognizes it. The writer is compared with lines formatted separately by snprintf,
 * and its output then serves as the recognizer's first valid case. The recognizer is the looser of
 * the two: it also takes bare LF or CR line ends.
 */
#include "memfile/MemoryImage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace torvex::memfile {
namespace {

TEST(MemoryImageText, IsLineNTheWordAtNInOctalEndedByCrLf) {
    Memory memory{};
    // No two words are equal and none equals its address, so a swapped or shifted line shows:
    // address 0 holds 255, written 377, and address 1 holds 254, written 376.
    for (int address = 0; address < kMemorySize; ++address)
        memory.Store(address, 255 - address);
    std::string expected;
    for (int address = 0; address < kMemorySize; ++address) {
        char line[8];
        std::snprintf(line, sizeof line, "%03o\r\n", 255 - address);
        expected += line;
    }
    EXPECT_EQ(MemoryImageText(memory), expected);
    EXPECT_EQ(MemoryImageText(memory).substr(0, 10), "377\r\n376\r\n");
}

TEST(MemoryImageText, AllZeroMemoryIs1280BytesOf000) {
    const std::string text = MemoryImageText(Memory{});
    ASSERT_EQ(text.size(), 1280u);
    // Three digits, CR and LF make 5 bytes a line, and 256 lines make the 1280.
    for (std::size_t at = 0; at < text.size(); at += 5)
        ASSERT_EQ(text.substr(at, 5), "000\r\n") << "at byte " << at;
}

std::string Lines(int count, const std::string& line, const std::string& end) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line + end;
    return text;
}

// From "first digit 4" on, the refused texts still have 256 lines, so only the odd line can be the
// reason; octal 400 is 256, one more than a word holds.
TEST(IsMemoryImage, TellsAnImageFromOtherText) {
    const std::string image = MemoryImageText(Memory{});
    const struct {
        const char* name;
        std::string content;
        bool image;
    } cases[] = {
        {"as written", image, true},
        {"every digit", Lines(255, "000", "\r\n") + "377\r\n", true},
        {"LF line ends", Lines(256, "123", "\n"), true},
        {"CR line ends", Lines(256, "123", "\r"), true},
        {"last line unended", Lines(255, "000", "\r\n") + "000", true},
        {"empty", "", false},
        {"255 lines", Lines(255, "000", "\r\n"), false},
        {"257 lines", image + "000\r\n", false},
        {"an empty line at the end", image + "\r\n", false},
        {"first digit 4", Lines(255, "000", "\r\n") + "400\r\n", false},
        {"digit 8", "080\r\n" + Lines(255, "000", "\r\n"), false},
        {"four digits", "0000\r\n" + Lines(255, "000", "\r\n"), false},
        {"two digits", "00\r\n" + Lines(255, "000", "\r\n"), false},
        {"a source line", "START, 000\r\n" + Lines(255, "000", "\r\n"), false},
        {"a trailing space", "000 \r\n" + Lines(255, "000", "\r\n"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsMemoryImage(c.content), c.image);
    }
}

}  // namespace
}  // namespace torvex::memfile
