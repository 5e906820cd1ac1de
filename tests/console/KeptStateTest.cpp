#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/KeptState.h"

namespace torvex::console {
namespace {

// Everything a kept state holds, read from a console.
struct Seen {
    MachineState machine;
    std::vector<int> switches;
    std::vector<int> breakpoints;
    std::optional<std::uint64_t> seed;
    bool operator==(const Seen&) const = default;
};

Seen SeenIn(const Console& c) {
    Seen seen{c.processor().SaveState(),
              {},
              c.processor().breakpoints.Addresses(),
              c.processor().MemorySeed()};
    for (int i = 0; i < Console::kSwitches; ++i)
        seen.switches.push_back(c.SwitchState(i));
    return seen;
}

// A machine unlike a fresh one in every value a state holds.
void Prepare(Console& c, int variant, std::optional<std::uint64_t> seed) {
    Processor& p = c.processor();
    if (seed)
        p.PowerOn(*seed);
    else
        p.PowerOn(MemoryFill{true, std::nullopt});
    MachineState m;
    for (std::size_t i = 0; i < m.memory.size(); ++i)
        m.memory[i] = static_cast<Word>(i * 7 + static_cast<std::size_t>(variant) * 31 + 3);
    m.pc = static_cast<std::uint8_t>(0201 + variant);
    m.ma = 0376;
    m.mb = static_cast<std::uint8_t>(variant * 0101);
    m.ac = 0377;
    m.instruction = 0245;
    m.opcodeLamps = static_cast<std::uint8_t>(1 << (variant % 8));
    m.majorState = variant % 3;
    m.lastStep = {variant % 4 - 1,
                  0177,
                  0361,
                  0252,
                  variant % 2 == 1,
                  variant == 2 ? ~std::uint64_t{0} : 123456789u * static_cast<unsigned>(variant)};
    c.RestoreMachine(m, seed);
    for (int i = 0; i < Console::kSwitches; ++i) {
        if (!c.SwitchBiased(i))
            c.Switch(i).state = static_cast<std::int16_t>((i + variant) % 2);
    }
    p.breakpoints.ClearAll();
    if (variant >= 1)
        p.breakpoints.Set(0, true);
    if (variant >= 2) {
        p.breakpoints.Set(0377, true);
        p.breakpoints.Set(0123, true);
    }
}

// Every register, state, switch, breakpoint and seed comes back as it was, in a console that
// began unlike it; the text read back writes the same text again.
TEST(KeptState, EveryValueRoundTrips) {
    const struct {
        int variant;
        std::optional<std::uint64_t> seed;
    } cases[] = {{0, std::nullopt}, {1, 0}, {2, ~std::uint64_t{0}}, {3, 12345}};
    for (const auto& row : cases) {
        Console from;
        Prepare(from, row.variant, row.seed);
        const std::string text = WriteKeptState(from);
        Console to;
        to.processor().Start();  // a running machine comes back stopped
        ASSERT_TRUE(ReadKeptState(text, to)) << row.variant << "\n" << text;
        EXPECT_EQ(SeenIn(to), SeenIn(from)) << row.variant;
        EXPECT_EQ(WriteKeptState(to), text) << row.variant;
        EXPECT_FALSE(to.processor().IsRunning());
    }
    // A biased switch is never kept held: it comes back up, whatever it was when written.
    Console held;
    Prepare(held, 0, 5);
    held.Press(Console::kDataSwitches);  // LOAD ADDR, held down
    ASSERT_EQ(held.SwitchState(Console::kDataSwitches), 1);
    Console to;
    ASSERT_TRUE(ReadKeptState(WriteKeptState(held), to));
    EXPECT_EQ(to.SwitchState(Console::kDataSwitches), 0);
}

// The check sum of the lines before "check", as the writer sums them: the cases below change
// a line and sum again, so that only the line's own rule can refuse it.
std::string Resummed(std::string text) {
    const std::size_t check = text.rfind("check ");
    text.resize(check);
    std::uint32_t sum = 2166136261u;
    for (const char c : text) {
        sum ^= static_cast<unsigned char>(c);
        sum *= 16777619u;
    }
    char line[24];
    std::snprintf(line, sizeof line, "check %08x\n", static_cast<unsigned>(sum));
    return text + line;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// text with the switch at index written as c.
std::string WithSwitch(std::string text, int index, char c) {
    text.at(text.find("\nswitches ") + 10 + static_cast<std::size_t>(index)) = c;
    return text;
}

// Anything but a whole state of this version is refused, and the console is left as it was.
TEST(KeptState, ADamagedStateIsRefusedAndChangesNothing) {
    Console from;
    Prepare(from, 2, 99);
    const std::string good = WriteKeptState(from);
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"nothing", ""},
        {"the check line gone", good.substr(0, good.rfind("check "))},
        {"a digit changed", Replaced(good, "registers 203", "registers 204")},
        {"cut short", good.substr(0, good.size() / 2)},
        {"a byte added after it", good + "x"},
        {"another version", Resummed(Replaced(good, "Torvex state 1\n", "Torvex state 2\n"))},
        {"no version", Resummed(Replaced(good, "Torvex state 1\n", "Torvex state\n"))},
        {"another heading", Resummed(Replaced(good, "Torvex state 1", "Torvex image 1"))},
        {"a word beyond a byte", Resummed(Replaced(good, "memory 101", "memory 400"))},
        {"a word not octal", Resummed(Replaced(good, "memory 101", "memory 109"))},
        {"255 words", Resummed(Replaced(good, "memory 101 ", "memory "))},
        {"257 words", Resummed(Replaced(good, "memory 101", "memory 101 101"))},
        {"a signed word", Resummed(Replaced(good, "memory 101", "memory +01"))},
        {"two spaces", Resummed(Replaced(good, "memory 101 ", "memory 101  "))},
        {"a register missing", Resummed(Replaced(good, "registers 203 ", "registers "))},
        {"a major state beyond execute", Resummed(Replaced(good, "major 2", "major 3"))},
        {"a last state beyond execute", Resummed(Replaced(good, "step 1 ", "step 3 "))},
        {"a skip neither 0 nor 1", Resummed(Replaced(good, " 252 0 ", " 252 2 "))},
        {"a step number beyond 64 bits",
         Resummed(Replaced(good, " 18446744073709551615\n", " 18446744073709551616\n"))},
        {"a biased switch held", Resummed(WithSwitch(good, Console::kDataSwitches, '1'))},
        {"a switch neither 0 nor 1", Resummed(WithSwitch(good, 0, '2'))},
        {"a switch too few", Resummed(Replaced(good, "switches 0", "switches "))},
        {"a breakpoint beyond a byte",
         Resummed(Replaced(good, "breakpoints 000", "breakpoints 400"))},
        {"breakpoints out of order",
         Resummed(Replaced(good, "breakpoints 000 123 377", "breakpoints 123 000 377"))},
        {"a seed with a sign", Resummed(Replaced(good, "seed 99", "seed -99"))},
        {"a seed beyond 64 bits", Resummed(Replaced(good, "seed 99", "seed 18446744073709551616"))},
        {"a line missing", Resummed(Replaced(good, "major 2\n", ""))},
        {"lines in another order",
         Resummed(Replaced(Replaced(good, "major 2\n", ""), "switches", "major 2\nswitches"))},
        {"a line twice", Resummed(Replaced(good, "major 2\n", "major 2\nmajor 2\n"))},
        {"CR LF line ends", Resummed(Replaced(good, "major 2\n", "major 2\r\n"))},
    };
    for (const auto& row : cases) {
        Console to;
        Prepare(to, 0, std::nullopt);
        const Seen before = SeenIn(to);
        EXPECT_FALSE(ReadKeptState(row.text, to)) << row.what;
        EXPECT_EQ(SeenIn(to), before) << row.what;
    }
    // The untouched text is read, so each refusal above is its damage's.
    Console to;
    EXPECT_TRUE(ReadKeptState(good, to));
    EXPECT_TRUE(ReadKeptState(Resummed(good), to));
}

}  // namespace
}  // namespace torvex::console
