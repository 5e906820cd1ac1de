// The text reports as a terminal receives them, and the counts both kinds of report keep.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "ScratchDir.h"
#include "assembler/Assembler.h"
#include "cli/Json.h"
#include "cli/Reports.h"
#include "cli/Session.h"
#include "cli/VisibleText.h"
#include "processor/Processor.h"

namespace torvex::test {
namespace {

// clang-format off
struct VisibleCase { const char* name; std::string bytes; std::string shown; };
const std::vector<VisibleCase> kVisibleCases = {
    {"plain text and tabs stay",     "TAD X\t/ \xC3\xA9t\xC3\xA9", "TAD X\t/ \xC3\xA9t\xC3\xA9"},
    {"escape sequences",             "A\033[2K\033[1AB",            "A\\x1b[2K\\x1b[1AB"},
    {"line breaks and NUL",          std::string("a\nb\rc\0d", 7),  "a\\x0ab\\x0dc\\x00d"},
    {"DEL",                          "x\x7Fy",                      "x\\x7fy"},
    {"C1 CSI written in UTF-8",      "x\xC2\x9B" "2Ky",             "x\\xc2\\x9b2Ky"},
    {"U+00A0 is no control",         "x\xC2\xA0y",                  "x\xC2\xA0y"},
    {"a lone 0xC2 at the end stays", "x\xC2",                       "x\xC2"},
    {"0x9B inside a character stays", "\xE2\x80\x9B",              "\xE2\x80\x9B"},
    {"a lone 0xA0 is no control",    "x\xA0y",                      "x\xA0y"},
    {"a lone 8-bit CSI",             "x\x9B" "2Ky",                 "x\\x9b2Ky"},
    {"lone 8-bit C1 bytes",          "\x80\x90\x9D\x9F",           "\\x80\\x90\\x9d\\x9f"},
    {"a character cut short",        "\xE2\x80",                    "\xE2\\x80"},
};
// clang-format on

TEST(VisibleText, ShowsControlCharactersOtherThanTab) {
    for (const VisibleCase& c : kVisibleCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cli::VisibleText(c.bytes), c.shown);
    }
}

std::string ReadAll(int fd) {
    std::string bytes;
    char buffer[4096];
    ::lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(n));
    return bytes;
}

// What the text reports write for the files named when make makes its reports.
template <typename Make>
std::string Written(const std::vector<std::string>& files, Make make) {
    ScratchDir dir;
    const int fd = ::open(dir.Path("out").c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    EXPECT_GE(fd, 0);
    {
        cli::Output out(fd);
        cli::TextReports text(out, files);
        make(text);
    }
    std::string bytes = ReadAll(fd);
    ::close(fd);
    return bytes;
}

// Texts of every length around the sixteen bytes the check looks at at once, with one control
// character at every place: each is found, wherever it falls, alone and in a report's line.
TEST(VisibleText, FindsAControlCharacterAtEveryPlace) {
    const std::vector<std::pair<std::string, std::string>> controls = {
        {std::string(1, '\0'), "\\x00"}, {"\x1b", "\\x1b"}, {"\x1f", "\\x1f"}, {"\x7f", "\\x7f"},
        {"\xC2\x9B", "\\xc2\\x9b"},      {"\x9B", "\\x9b"}};
    std::vector<std::pair<std::string, std::string>> cases;  // the bytes and as they are shown
    for (std::size_t length = 0; length <= 70; ++length) {
        cases.emplace_back(std::string(length, 'a'), std::string(length, 'a'));
        cases.emplace_back(std::string(length, '\t'), std::string(length, '\t'));
        for (std::size_t at = 0; at < length; ++at) {
            for (const auto& [control, shown] : controls) {
                std::string bytes(length, 'a');
                bytes.replace(at, std::min(control.size(), length - at), control);
                if (bytes.size() > length)
                    continue;
                cases.emplace_back(bytes,
                                   bytes.substr(0, at) + shown + bytes.substr(at + control.size()));
            }
        }
    }
    std::string expected;
    const std::string written = Written({"p"}, [&](cli::TextReports& text) {
        for (const auto& [bytes, shown] : cases) {
            EXPECT_EQ(cli::VisibleText(bytes), shown) << testing::PrintToString(bytes);
            text.Complaint({0, 1, bytes, false}, "M");
            expected += "p:1: M\n    " + shown + "\n";
        }
    });
    EXPECT_EQ(written, expected);
}

// Far more reports than the output holds at once: each one whole and in order, whichever
// of them falls across the buffer's end, and lines of every length from 3 to 99 bytes.
TEST(TextReports, ReportsAcrossTheBufferArriveWholeAndInOrder) {
    std::string expected;
    const std::string written = Written({"prog.asm"}, [&](cli::TextReports& text) {
        for (std::uint64_t line = 1; line <= 5000; ++line) {
            const std::string source =
                "L" + std::to_string(line) + "," + std::string(line % 97, ' ');
            text.Complaint({0, line, source, false}, "Symbol table full");
            expected +=
                "prog.asm:" + std::to_string(line) + ": Symbol table full\n    " + source + "\n";
        }
    });
    EXPECT_EQ(written, expected);
}

// A terminal shows standard output and standard error on one descriptor: a report that does
// not fit in the room left is written up to the first of its pieces that does not fit, and
// what standard output writes next shows there. The pieces are the file's name, ':', the line
// number, ": ", "warning: ", the message, and the source line after four spaces.
TEST(TextReports, OnATerminalAReportAcrossTheBufferEndIsCutBetweenItsPieces) {
    constexpr std::size_t kBuffer = 64 * 1024;  // the output's buffer
    // clang-format off
    struct CutCase { bool warning; std::size_t room; const char* before; };
    const std::vector<CutCase> cases = {
        {false, 7,  ""},
        {false, 8,  "prog.asm"},
        {false, 10, "prog.asm:"},
        {false, 11, "prog.asm:12"},
        {false, 13, "prog.asm:12: "},
        {false, 30, "prog.asm:12: Symbol table full"},
        {true,  8,  "prog.asm"},
        {true,  12, "prog.asm:12"},
        {true,  21, "prog.asm:12: "},
        {true,  22, "prog.asm:12: warning: "},
    };
    // clang-format on
    const std::vector<std::string> files = {"prog.asm"};
    for (const CutCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + (c.warning ? " warning" : " complaint"));
        ScratchDir dir;
        const int fd = ::open(dir.Path("terminal").c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const std::string filler(kBuffer - c.room, '-');
        {
            cli::Output out(fd);
            cli::Output err(fd);
            cli::TextReports text(err, files);
            err << filler;
            if (c.warning)
                text.Warning({0, 12, "CLA IAC", false}, "Symbol table full");
            else
                text.Complaint({0, 12, "CLA IAC", false}, "Symbol table full");
            out << "000 350  CLA IAC\n";
            out.Flush();
        }
        const std::string report = std::string("prog.asm:12: ") + (c.warning ? "warning: " : "") +
                                   "Symbol table full\n    CLA IAC\n";
        const std::string before = c.before;
        EXPECT_EQ(ReadAll(fd),
                  filler + before + "000 350  CLA IAC\n" + report.substr(before.size()));
        ::close(fd);
    }
}

// The line numbers as they are written, one report after another: near the one before and
// far from it, either way, across a carry into a new digit, up to the largest, in two files.
TEST(TextReports, WriteEveryLineNumberWhateverCameBefore) {
    const std::vector<std::string> files = {"a.asm", "b.asm"};
    const std::vector<std::pair<std::size_t, std::uint64_t>> places = {
        {0, 1},
        {0, 1},
        {0, 9},
        {0, 10},
        {0, 26},
        {0, 27},
        {0, 33},  // a carry into the tens
        {0, 89},
        {0, 99},
        {0, 100},
        {0, 115},
        {0, 999},
        {0, 1016},
        {0, 9999},
        {0, 10000},
        {1, 1},
        {1, 2},
        {1, 3},
        {1, 20},
        {1, 19},
        {1, 0},
        {1, 99999999},
        {1, 1000000000},
        {1, 1000000010},
        {1, std::numeric_limits<std::uint64_t>::max() - 3},
        {1, std::numeric_limits<std::uint64_t>::max()},
        {0, 1},
        {1, 2},  // another file, a line on: its own name
        {0, 3}};
    std::string expected;
    const std::string written = Written(files, [&](cli::TextReports& text) {
        for (const auto& [file, line] : places) {
            text.Complaint({file, line, "CLA", false}, "Symbol table full");
            expected += files[file] + ":" + std::to_string(line) + ": Symbol table full\n    CLA\n";
        }
    });
    EXPECT_EQ(written, expected);
}

// The 8-bit CSI, a lone 0x9B, is shown in a file name and in a source line, as the other
// control characters are: a terminal reading 8-bit characters would act on it.
TEST(TextReports, ALone8BitCsiIsShownInTheFileNameAndTheLine) {
    const std::string written = Written({"f\x9B"
                                         "2J.asm"},
                                        [](cli::TextReports& text) {
                                            text.Complaint({0, 3,
                                                            "TAD X /\x9B"
                                                            "2K",
                                                            false},
                                                           "Symbol table full");
                                        });
    EXPECT_EQ(written, "f\\x9b2J.asm:3: Symbol table full\n    TAD X /\\x9b2K\n");
}

TEST(ReportCounts, GoPastTwoToThe31) {
    ScratchDir dir;
    const int fd = ::open(dir.Path("out").c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const std::vector<std::string> files = {"f\033.asm"};
    const cli::Place place{0, 7, "        JMP 20 /\033[2K", false};
    constexpr std::uint64_t kMost = std::numeric_limits<std::int32_t>::max();
    {
        cli::Output out(fd);
        cli::TextReports text(out, files);
        text.complaints = kMost;
        text.warnings = kMost;
        text.Complaint(place, "Operand not on current page (000)");
        text.Warning(place, "something");
        EXPECT_EQ(text.complaints, kMost + 1);
        EXPECT_EQ(text.warnings, kMost + 1);
    }
    EXPECT_EQ(ReadAll(fd),
              "f\\x1b.asm:7: Operand not on current page (000)\n"
              "            JMP 20 /\\x1b[2K\n"
              "f\\x1b.asm:7: warning: something\n"
              "            JMP 20 /\\x1b[2K\n");

    ASSERT_EQ(::ftruncate(fd, 0), 0);
    ::lseek(fd, 0, SEEK_SET);
    {
        cli::Output out(fd);
        Processor processor;
        Assembler assembler(processor.memory);
        cli::JsonReports json(out, files);
        const cli::Session session(assembler, processor.memory, files, json, true);
        json.Complaint(place, "Operand not on current page (000)");
        json.complaints = std::numeric_limits<std::uint32_t>::max();
        json.Complaint(place, "Operand not on current page (000)");
        const Memory assembled{};
        EXPECT_TRUE(json.Finish({.session = session,
                                 .assembler = assembler,
                                 .assembled = assembled,
                                 .randomFill = false,
                                 .seed = 0,
                                 .processor = processor,
                                 .run = {},
                                 .expectations = {},
                                 .error = {},
                                 .status = 1}));
    }
    const nlohmann::json object = nlohmann::json::parse(ReadAll(fd));
    EXPECT_EQ(object["complaint_count"], std::uint64_t{1} << 32);
    EXPECT_EQ(object["complaints"][0]["source"], "        JMP 20 /\033[2K");  // JSON escapes it
    ::close(fd);
}

// The assembler's own counters grow with the input as well.
static_assert(std::numeric_limits<decltype(std::declval<Assembler&>().WordsStored())>::digits >=
              64);
static_assert(std::numeric_limits<decltype(std::declval<Assembler&>().Complaints())>::digits >= 64);

}  // namespace
}  // namespace torvex::test
