// torvex-asm --run --break: the run stops where the panel's would, as a small model of the
// machine written here on its own says, and the outputs say so.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RandomProgram.h"
#include "ToolRun.h"

namespace torvex::test {
namespace {

// The machine by whole instructions, as its documentation states them, and a run at CONT that
// stops at HLT, at the instruction limit, or before fetching from a breakpoint (but for the
// run's first fetch).
struct Model {
    std::vector<int> memory = std::vector<int>(256, 0);
    int pc = 0, ac = 0;
    // Run adds to this count and never resets it or the flags below, so each program needs a fresh
    // Model. If both flags are still false afterwards, the instruction limit ended the run.
    std::uint64_t instructions = 0;
    bool halted = false, breakpoint = false;

    void Run(int start, const std::set<int>& breaks, std::uint64_t limit) {
        pc = start;
        for (bool first = true;; first = false) {
            // The limit is tested before the breakpoint, so a run that arrives at a breakpoint
            // with its last allowed instruction counts as stopped by the limit. HLT is tested
            // after Step, so a HLT that is the last allowed instruction still counts as a halt.
            if (instructions == limit)
                return;
            if (!first && breaks.count(pc) != 0) {
                breakpoint = true;
                return;
            }
            Step();
            ++instructions;
            if (halted)
                return;
        }
    }

    void Step() {
        const int at = pc;
        const int word = memory[static_cast<std::size_t>(at)];
        // PC moves on before the word is carried out: JMS then stores the return address, and a
        // skip adds one more. The mask wraps 0377 to 0.
        pc = (pc + 1) & 0377;
        const int opcode = word >> 5;
        // Opcodes 0 to 5 address memory and 7 works on AC. Opcode 6 matches neither branch, so
        // here it only moves PC on.
        if (opcode <= 5) {
            // The page comes from the instruction's own address, not from the PC already moved on.
            // At 017 a direct operand lies in 000 to 017, although pc is 020 by then. An indirect
            // operand reads a whole eight-bit address from that place and so reaches any page.
            int ea = (at & 0360) | (word & 017);
            if ((word & 020) != 0)
                ea = memory[static_cast<std::size_t>(ea)];
            int& m = memory[static_cast<std::size_t>(ea)];
            switch (opcode) {
                case 0:
                    ac &= m;
                    break;
                case 1:
                    ac = (ac + m) & 0377;
                    break;
                case 2:
                    m = (m + 1) & 0377;
                    if (m == 0)
                        pc = (pc + 1) & 0377;
                    break;
                case 3:
                    m = ac;
                    ac = 0;
                    break;
                case 4:
                    m = pc;
                    pc = (ea + 1) & 0377;
                    break;
                default:
                    pc = ea;
                    break;
            }
        } else if (opcode == 7 && (word & 020) == 0) {
            // The four steps act on AC in this fixed order. CLA,CMA (0354) clears AC and then
            // complements it to 0377; the other way round would leave 0.
            if ((word & 010) != 0)
                ac = 0;
            if ((word & 004) != 0)
                ac = 0377 - ac;
            if ((word & 002) != 0)
                ac = ((ac << 1) | (ac >> 7)) & 0377;
            if ((word & 001) != 0)
                ac = (ac + 1) & 0377;
        } else if (opcode == 7) {
            // Both skip tests read AC before the rotation below. With AC=1 and the bits 004 and
            // 002 set, AC becomes 0200, yet there is no skip because 1 is below 0200.
            const bool skip = ((word & 010) != 0 && ac == 0) || ((word & 004) != 0 && ac >= 0200);
            if ((word & 002) != 0)
                ac = (ac >> 1) | ((ac & 1) << 7);
            if ((word & 001) != 0)
                halted = true;
            if (skip)
                pc = (pc + 1) & 0377;
        }
    }
};

std::string Octal(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%03o", value & 0377);
    return text;
}

// The last line's "instructions=N halted=X ..." and the registers' line before it.
struct Outcome {
    std::string registers, result;
};
Outcome LastTwoLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    if (lines.size() < 2)
        return {};
    return {lines[lines.size() - 2], lines.back()};
}

TEST(Break, RandomProgramsStopWhereTheModelDoes) {
    // The fixed seed makes the draws repeatable, and the least counts at the end of the test rely
    // on that.
    std::mt19937 random(19);
    int breakpointStops = 0, halts = 0, limits = 0;
    for (int program = 0; program < 60; ++program) {
        SCOPED_TRACE("program " + std::to_string(program));
        const RandomProgram drawn = DrawProgram(random);
        Model model;
        model.memory.assign(drawn.words.begin(), drawn.words.end());
        std::string source;
        for (const int word : drawn.words)
            source += Octal(word) + "\n";
        const int start = drawn.start;
        std::set<int> breaks;
        std::vector<std::string> args = {"--run", "--start", Octal(start), "--max-instructions",
                                         "300"};
        const int count = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < count; ++i) {
            // Now and then the start itself, which the first fetch passes.
            const int at = i == 0 && program % 5 == 0 ? start : static_cast<int>(random() % 256);
            // The set merges an address drawn twice, while the command line names it twice, so the
            // tool must accept a repeated --break.
            breaks.insert(at);
            args.insert(args.end(), {"--break", Octal(at)});
        }
        args.push_back("prog.asm");
        model.Run(start, breaks, 300);

        ScratchDir dir;
        dir.Write("prog.asm", source);
        const ToolResult tool = RunTool(dir, args);
        const Outcome got = LastTwoLines(tool.out);
        EXPECT_EQ(got.result, "instructions=" + std::to_string(model.instructions) +
                                  " halted=" + (model.halted ? "yes" : "no") +
                                  (model.breakpoint ? " stopped=breakpoint" : ""));
        // A register's name, the equals sign and three digits make six characters, so these two
        // checks read the first and last registers of the line. MA and MB are not compared,
        // because the model has neither.
        EXPECT_EQ(got.registers.substr(0, 6), "PC=" + Octal(model.pc));
        EXPECT_EQ(got.registers.substr(got.registers.size() - 6), "AC=" + Octal(model.ac));
        EXPECT_EQ(tool.status, model.halted || model.breakpoint ? 0 : 3);
        breakpointStops += model.breakpoint ? 1 : 0;
        halts += model.halted ? 1 : 0;
        limits += !model.halted && !model.breakpoint ? 1 : 0;
    }
    // The table has every outcome in it.
    EXPECT_GT(breakpointStops, 5);
    EXPECT_GT(halts, 2);
    EXPECT_GT(limits, 2);
}

// Three words at 000 to 002, with LOOP at 001. The program never halts, so a run of it ends only
// at a breakpoint or at the limit.
constexpr const char* kLoop =
    "START,  CLA\n"
    "LOOP,   IAC\n"
    "        JMP LOOP\n";

TEST(Break, ByLabelInTextAndJson) {
    // In the first row CLA at 000 is the one instruction run, and the breakpoint at 3 is never
    // reached. In the second, IAC at 001 makes AC 1 and JMP LOOP comes back to 001, where the
    // breakpoint now holds: two instructions.
    CheckToolCases({
        {"a label, PC at it, and the run is not one that reached the limit",
         {{"loop.asm", kLoop}},
         {"--run", "--break", "LOOP", "--break", "3", "loop.asm"},
         0,
         "PC=001 MA=000 MB=350 AC=000\ninstructions=1 halted=no stopped=breakpoint\n",
         ""},
        {"the first fetch passes a breakpoint at the start",
         {{"loop.asm", kLoop}},
         {"--run", "--start", "1", "--break", "1", "loop.asm"},
         0,
         "PC=001 MA=001 MB=001 AC=001\ninstructions=2 halted=no stopped=breakpoint\n",
         ""},
        {"a label the symbol table lacks",
         {{"loop.asm", kLoop}},
         {"--run", "--break", "NOWHERE", "loop.asm"},
         2,
         "",
         "torvex-asm: --break: no label 'NOWHERE' in the symbol table\n"},
    });
    ScratchDir dir;
    dir.Write("loop.asm", kLoop);
    const ToolResult json = RunTool(dir, {"--json", "--run", "--break", "LOOP", "loop.asm"});
    EXPECT_EQ(json.status, 0);
    const nlohmann::json run = nlohmann::json::parse(json.out).at("run");
    EXPECT_EQ(run.at("stopped"), "breakpoint");
    EXPECT_EQ(run.at("PC"), 1);
    EXPECT_EQ(run.at("halted"), false);
    // Without a breakpoint stop the object is as it was.
    const ToolResult plain =
        RunTool(dir, {"--json", "--run", "--max-instructions", "5", "loop.asm"});
    EXPECT_FALSE(nlohmann::json::parse(plain.out).at("run").contains("stopped"));
}

TEST(Break, UsageErrors) {
    struct Row {
        std::vector<std::string> args;
        const char* error;
    };
    // 400 is octal for 256, one beyond the last address. The form with an equals sign passes an
    // empty value, which is neither an address nor a label.
    const Row rows[] = {
        {{"--break", "1", "loop.asm"}, "--break needs --run, and cannot go with --cases or --each"},
        {{"--run", "--break", "400", "loop.asm"},
         "--break needs an octal address from 0 to 377 or a label, not '400'"},
        {{"--run", "--break=", "loop.asm"},
         "--break needs an octal address from 0 to 377 or a label, not ''"},
    };
    ScratchDir dir;
    dir.Write("loop.asm", kLoop);
    for (const Row& row : rows) {
        const ToolResult result = RunTool(dir, row.args);
        EXPECT_EQ(result.status, 2) << row.error;
        EXPECT_NE(result.err.find(row.error), std::string::npos) << result.err;
    }
}

}  // namespace
}  // namespace torvex::test
