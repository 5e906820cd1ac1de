// Every example program, loaded and run as a student would on a freshly started panel: the
// words it does not write and the registers hold whatever power-on left there. Each example
// states its result in its opening comment, and that statement is what is checked:
// "PC=ooo MA=ooo MB=ooo AC=ooo" for the lamps, "aaa=www" pairs for memory and
// "It runs N instructions".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "AsmFiles.h"
#include "assembler/Assembler.h"
#include "cli/Trace.h"
#include "fileio/SourceFile.h"
#include "grading/Run.h"
#include "words/OctalText.h"

namespace torvex::test {
namespace {

struct Expectation {
    std::string lamps;
    std::vector<std::pair<int, int>> memory;  // address, word
    std::uint64_t instructions = 0;
};

Expectation ReadExpectation(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string comments;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("/"))
            comments += line.substr(1);
    }
    // The opening comment wraps its sentences, so it is searched as one text.
    std::string text = std::regex_replace(comments, std::regex("\\s+"), " ");
    Expectation expectation;
    std::smatch match;
    if (std::regex_search(text, match,
                          std::regex("PC=[0-7]{3} MA=[0-7]{3} MB=[0-7]{3} AC=[0-7]{3}")))
        expectation.lamps = match.str();
    if (std::regex_search(text, match, std::regex("It runs ([0-9]+) instructions")))
        expectation.instructions = std::stoull(match.str(1));
    const std::regex word("\\b([0-7]{3})=([0-7]{3})\\b");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word);
         it != std::sregex_iterator(); ++it)
        expectation.memory.emplace_back(std::stoi((*it).str(1), nullptr, 8),
                                        std::stoi((*it).str(2), nullptr, 8));
    return expectation;
}

void CheckResult(const Processor& p, const grading::RunResult& run, const Expectation& expected) {
    EXPECT_TRUE(run.halted);
    EXPECT_EQ(run.instructions, expected.instructions);
    EXPECT_EQ(cli::RegisterText(p), expected.lamps);
    for (auto [address, word] : expected.memory) {
        SCOPED_TRACE("word " + OctalText(address));
        EXPECT_EQ(p.memory[static_cast<std::size_t>(address)], word);
    }
}

TEST(Examples, EachRunsToTheResultItsCommentStatesWhateverPowerOnLeft) {
    const auto files = AsmFilesIn(TORVEX_EXAMPLES_DIR);
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const Expectation expected = ReadExpectation(file);
        ASSERT_FALSE(expected.lamps.empty()) << "no lamps stated";
        ASSERT_GT(expected.instructions, 0u) << "no instruction count stated";
        ASSERT_FALSE(expected.memory.empty()) << "no memory word stated";

        for (std::uint64_t seed : {1u, 2u, 77u, 4096u}) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            Processor p;
            p.PowerOn(seed);
            std::mt19937 registers(static_cast<std::mt19937::result_type>(seed));
            for (Register* r : {&p.AC, &p.MA, &p.MB})
                r->SetValue(static_cast<int>(registers() & 0xFF));

            // File > Open as the first file after start-up, then LOAD ADDR 000 and RUN.
            Assembler assembler(p.memory);
            const fileio::SourceRead read = fileio::ReadSourceLines(
                file.string(), [&](std::string_view line) { assembler.AssembleLine(line); });
            ASSERT_TRUE(read.opened) << read.status.Text();
            EXPECT_EQ(assembler.LoadErrors(), "");
            p.LoadAddress(0);
            CheckResult(p, grading::RunProgram(p, 100000), expected);

            // The program sets up its own working words, so RUN from 000 again gives the same.
            p.LoadAddress(0);
            CheckResult(p, grading::RunProgram(p, 100000), expected);
        }
    }
}

}  // namespace
}  // namespace torvex::test
