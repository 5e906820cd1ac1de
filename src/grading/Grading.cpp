/*
 * Resolves the places named in the options to addresses and then applies or checks them on a
 * machine. FindTargets must succeed first: it fills Targets with one entry for each set and each
 * expectation, in option order, and the later functions pair options and addresses by index.
 * Breakpoints and registers are looked up again by name, and rely on that name being known.
 */
#include "grading/Grading.h"

#include <optional>

#include "processor/RegisterNames.h"
#include "words/OctalText.h"

namespace torvex::grading {

namespace {

// The address an octal address or a label (its latest definition) stands for; nothing for a
// name the symbol table does not hold.
std::optional<int> AddressOf(const Assembler& assembler, const std::string& where) {
    // Octal digits win over a label: 20 is address 16 even if a label 20 exists.
    if (const auto address = OctalWord(where))
        return address;
    const int value = assembler.Symbols().Lookup(where);
    // Tested before the mask, which would turn the marker into a plausible address.
    if (value == NoValue)
        return std::nullopt;
    return value & 0xFF;
}

}  // namespace

std::string FindTargets(const Assembler& assembler, const Options& options, Targets& targets) {
    // Targets is reused from case to case, so old entries must go or the indexes would no longer
    // match.
    targets.sets.clear();
    targets.expectations.clear();
    for (const Assignment& set : options.sets) {
        const std::optional<int> address = AddressOf(assembler, set.where);
        if (!address)
            return "--set: no label '" + set.where + "' in the symbol table";
        targets.sets.push_back(*address);
    }
    for (const std::string& where : options.breaks) {
        // Only checks that the name is known; ApplyBreakpoints looks it up again and dereferences
        // the result.
        if (!AddressOf(assembler, where))
            return "--break: no label '" + where + "' in the symbol table";
    }
    for (const Assignment& expect : options.expectations) {
        if (FindRegister(expect.where) != nullptr) {
            // The -1 holds the register's place, so later expectations keep their index.
            targets.expectations.push_back(-1);
            continue;
        }
        const std::optional<int> address = AddressOf(assembler, expect.where);
        if (!address)
            return "--expect: no label '" + expect.where + "' in the symbol table";
        targets.expectations.push_back(*address);
    }
    return {};
}

void ApplySets(std::span<const Assignment> sets, const Targets& targets, Memory::Words& words) {
    // With two sets at one address, the later is stored last.
    for (std::size_t i = 0; i < sets.size(); ++i)
        Memory::StoreInto(words, targets.sets[i], sets[i].value);
}

void ApplyBreakpoints(const Assembler& assembler, std::span<const std::string> breaks,
                      Breakpoints& breakpoints) {
    for (const std::string& where : breaks)
        breakpoints.Set(*AddressOf(assembler, where), true);
}

void ApplyRegisters(std::span<const Assignment> registers, MachineState& machine) {
    // Needs names that FindRegister knows, as Pair in the option parser ensures.
    for (const Assignment& reg : registers)
        machine.*(FindRegister(reg.where)->word) = static_cast<std::uint8_t>(reg.value);
}

std::vector<ExpectationResult> CheckExpectations(std::span<const Assignment> expectations,
                                                 const Targets& targets,
                                                 const MachineState& machine) {
    std::vector<ExpectationResult> results;
    results.reserve(expectations.size());
    for (std::size_t i = 0; i < expectations.size(); ++i) {
        const Assignment& expect = expectations[i];
        const int address = targets.expectations[i];
        const int got = address < 0 ? machine.*(FindRegister(expect.where)->word)
                                    : machine.memory[static_cast<std::size_t>(address)];
        results.push_back({expect.where, address, got, expect.value});
    }
    return results;
}

// Got 40 and want 42 at label PROD, address 13, give PROD (015) = 050, want 052.
std::string ExpectationText(const ExpectationResult& result) {
    std::string line;
    if (result.address < 0)
        line += result.what;
    else if (OctalWord(result.what))
        line += OctalText(result.address);
    else
        line += result.what + " (" + OctalText(result.address) + ")";
    return line + " = " + OctalText(result.got) + ", want " + OctalText(result.want);
}

std::string FailureLine(const ExpectationResult& result) {
    return "expect: " + ExpectationText(result);
}

}  // namespace torvex::grading
