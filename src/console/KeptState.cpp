/*
 * Turns a console's machine into checked text and back. WriteKeptState builds the lines in a fixed
 * order and closes them with a sum over all it has built; ReadKeptState has Parse check that sum
 * and then read the same lines in the same order into a Kept. The console is touched only once the
 * whole text has passed, so a refused state changes nothing. A line added, dropped or moved in the
 * writer needs the same change in Parse.
 */
#include "console/KeptState.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "words/OctalText.h"

namespace torvex::console {

namespace {

// A state is lines "name value...", in this order, each once; the last, "check", is the FNV-1a
// sum of every byte before it, so that a damaged digit is found too.
constexpr std::string_view kCheck = "check ";

// The cast to unsigned char keeps bytes above 127 from being sign-extended into the upper bits, so
// the sum is the same whether char is signed or not. The product wraps modulo 2^32.
std::uint32_t CheckSum(std::string_view text) {
    std::uint32_t sum = 2166136261u;
    for (const char c : text) {
        sum ^= static_cast<unsigned char>(c);
        sum *= 16777619u;
    }
    return sum;
}

// The mask keeps the value within 000 to 377, so three digits and the terminator fill the buffer
// exactly; 7 gives "007".
std::string Octal3(int value) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%03o", static_cast<unsigned>(value & 0xFF));
    return digits;
}

// Reads the lines of a state one after another; any fault makes every later read fail.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    // The line that begins with name and a space (or is name alone): its values.
    bool Line(std::string_view name, std::string_view& values) {
        const std::size_t end = rest_.find('\n');
        // A line without its newline is a fault, so a state cut short is refused even if the
        // values look complete.
        if (!ok_ || end == std::string_view::npos)
            return ok_ = false;
        const std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        // A name with nothing after it succeeds with empty values: "breakpoints" reads this way
        // when none are set.
        if (line == name) {
            values = {};
            return true;
        }
        // The space after the name is required, so "steps 1" does not pass for "step".
        if (line.size() <= name.size() || line.substr(0, name.size()) != name ||
            line[name.size()] != ' ')
            return ok_ = false;
        values = line.substr(name.size() + 1);
        return true;
    }
    bool AtEnd() const { return ok_ && rest_.empty(); }

private:
    std::string_view rest_;
    bool ok_ = true;
};

// The next space-separated field of values, read as a number in base within [low, high].
template <typename Number>
bool Field(std::string_view& values, int base, Number low, Number high, Number& value) {
    const std::size_t end = values.find(' ');
    const std::string_view field = values.substr(0, end);
    values = end == std::string_view::npos ? std::string_view() : values.substr(end + 1);
    // Refuses a double space, which leaves an empty field, and a space after the last value, which
    // leaves nothing behind it.
    if (field.empty() || (end != std::string_view::npos && values.empty()))
        return false;
    const auto [stop, error] =
        std::from_chars(field.data(), field.data() + field.size(), value, base);
    // from_chars takes no "+"; a "-" only where the range goes below zero.
    return error == std::errc{} && stop == field.data() + field.size() &&
           (field[0] != '-' || low < 0) && value >= low && value <= high;
}

// Holds a parsed state apart from the console until every line is accepted. An empty seed stands
// for "none" and differs from a seed of 0.
struct Kept {
    MachineState machine;
    std::vector<int> switches;
    std::vector<int> breakpoints;
    std::optional<std::uint64_t> seed;
};

std::optional<Kept> Parse(std::string_view text) {
    const std::size_t check = text.rfind(kCheck);
    // The last "check " found must begin a line, at the start of the text or after a newline.
    if (check == std::string_view::npos || (check > 0 && text[check - 1] != '\n'))
        return std::nullopt;
    std::string_view sum = text.substr(check + kCheck.size());
    std::uint32_t written = 0;
    // Eight hex digits and the newline: a sum without its leading zeros is refused, and so is
    // anything after the check line.
    if (sum.size() != 9 || sum.back() != '\n')
        return std::nullopt;
    sum.remove_suffix(1);
    if (!Field(sum, 16, 0u, 0xFFFFFFFFu, written) || written != CheckSum(text.substr(0, check)))
        return std::nullopt;
    Reader reader(text.substr(0, check));
    Kept kept;
    std::string_view values;
    int version = 0;
    if (!reader.Line(kKeptStateHeading, values) || !Field(values, 10, 1, 1 << 30, version) ||
        version != kKeptStateVersion || !values.empty())
        return std::nullopt;
    MachineState& m = kept.machine;
    if (!reader.Line("memory", values))
        return std::nullopt;
    // Too few words fail in Field; one too many leaves values non-empty, which is caught before
    // the registers line is read.
    for (auto& word : m.memory) {
        int value = 0;
        if (!Field(values, 8, 0, 0377, value))
            return std::nullopt;
        word = static_cast<Memory::Words::value_type>(value);
    }
    int registers[6] = {};
    if (!values.empty() || !reader.Line("registers", values))
        return std::nullopt;
    // The order is the one WriteKeptState uses: PC, MA, MB, AC, instruction, opcode lamps.
    for (int& value : registers) {
        if (!Field(values, 8, 0, 0377, value))
            return std::nullopt;
    }
    m.pc = static_cast<std::uint8_t>(registers[0]);
    m.ma = static_cast<std::uint8_t>(registers[1]);
    m.mb = static_cast<std::uint8_t>(registers[2]);
    m.ac = static_cast<std::uint8_t>(registers[3]);
    m.instruction = static_cast<std::uint8_t>(registers[4]);
    m.opcodeLamps = static_cast<std::uint8_t>(registers[5]);
    int skipped = 0;
    // The conditions run left to right and stop at the first fault, so their order is the order of
    // the fields in the text. Only the last step's state may be -1.
    if (!values.empty() || !reader.Line("major", values) ||
        !Field(values, 10, 0, static_cast<int>(kExecute), m.majorState) || !values.empty() ||
        !reader.Line("step", values) ||
        !Field(values, 10, -1, static_cast<int>(kExecute), m.lastStep.state) ||
        !Field(values, 8, 0, 0377, m.lastStep.address) ||
        !Field(values, 8, 0, 0377, m.lastStep.instruction) ||
        !Field(values, 8, 0, 0377, m.lastStep.operateBits) || !Field(values, 10, 0, 1, skipped) ||
        !Field(values, 10, std::uint64_t{0}, ~std::uint64_t{0}, m.lastStep.number) ||
        !values.empty())
        return std::nullopt;
    m.lastStep.skipped = skipped == 1;
    // One character per switch without spaces, so the length proves the count and ReadKeptState
    // can index every switch.
    if (!reader.Line("switches", values) || values.size() != Console::kSwitches)
        return std::nullopt;
    for (const char c : values) {
        if (c != '0' && c != '1')
            return std::nullopt;
        kept.switches.push_back(c - '0');
    }
    if (!reader.Line("breakpoints", values))
        return std::nullopt;
    while (!values.empty()) {
        int address = 0;
        // Addresses must rise strictly: 017 followed by 010, or by a second 017, is refused.
        if (!Field(values, 8, 0, 0377, address) ||
            (!kept.breakpoints.empty() && address <= kept.breakpoints.back()))
            return std::nullopt;
        kept.breakpoints.push_back(address);
    }
    if (!reader.Line("seed", values))
        return std::nullopt;
    if (values != "none") {
        std::uint64_t seed = 0;
        if (!Field(values, 10, std::uint64_t{0}, ~std::uint64_t{0}, seed) || !values.empty())
            return std::nullopt;
        kept.seed = seed;
    }
    if (!reader.AtEnd())
        return std::nullopt;
    return kept;
}

}  // namespace

std::string WriteKeptState(const Console& console) {
    const Processor& p = console.processor();
    const MachineState m = p.SaveState();
    std::string text = std::string(kKeptStateHeading) + " " + std::to_string(kKeptStateVersion);
    text += "\nmemory";
    for (const auto word : m.memory)
        text += " " + Octal3(word);
    text += "\nregisters " + Octal3(m.pc) + " " + Octal3(m.ma) + " " + Octal3(m.mb) + " " +
            Octal3(m.ac) + " " + Octal3(m.instruction) + " " + Octal3(m.opcodeLamps);
    text += "\nmajor " + std::to_string(m.majorState);
    text += "\nstep " + std::to_string(m.lastStep.state) + " " + Octal3(m.lastStep.address) + " " +
            Octal3(m.lastStep.instruction) + " " + Octal3(m.lastStep.operateBits) + " " +
            (m.lastStep.skipped ? "1" : "0") + " " + std::to_string(m.lastStep.number);
    text += "\nswitches ";
    // A biased switch is written as 0 even while it is held, because ReadKeptState refuses a 1
    // there.
    for (int i = 0; i < Console::kSwitches; ++i)
        text += console.SwitchBiased(i) || console.SwitchState(i) == 0 ? '0' : '1';
    text += "\nbreakpoints";
    // Parse takes these only in ascending order, so Addresses has to give them that way.
    for (const int address : p.breakpoints.Addresses())
        text += " " + Octal3(address);
    text += "\nseed " + (p.MemorySeed() ? std::to_string(*p.MemorySeed()) : std::string("none"));
    // This newline ends the seed line and must come before the sum is taken, since Parse sums
    // everything up to "check ".
    text += "\n";
    char sum[16];
    // Padded to eight digits because Parse accepts no other length.
    std::snprintf(sum, sizeof sum, "%08x\n", static_cast<unsigned>(CheckSum(text)));
    return text + std::string(kCheck) + sum;
}

bool ReadKeptState(std::string_view text, Console& console) {
    const std::optional<Kept> kept = Parse(text);
    if (!kept)
        return false;
    // Checked before the first change to the console, so that false still means nothing was
    // altered.
    for (int i = 0; i < Console::kSwitches; ++i) {
        if (console.SwitchBiased(i) && kept->switches[static_cast<std::size_t>(i)] != 0)
            return false;  // a biased switch is never kept held
    }
    Processor& p = console.processor();
    // Any run ends before the memory and registers are replaced.
    p.StopRun();
    console.RestoreMachine(kept->machine, kept->seed);
    for (int i = 0; i < Console::kSwitches; ++i) {
        PanelSwitch& sw = console.Switch(i);
        // Biased switches stay as they stand; the others are set directly, without going through
        // Press and its grip.
        if (!sw.biased)
            sw.state = static_cast<std::int16_t>(kept->switches[static_cast<std::size_t>(i)]);
    }
    // Cleared first so that the kept breakpoints replace the present ones instead of joining them.
    p.breakpoints.ClearAll();
    for (const int address : kept->breakpoints)
        p.breakpoints.Set(address, true);
    return true;
}

}  // namespace torvex::console
