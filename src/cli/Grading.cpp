/*
 * Turns the places named in options into addresses, then sets and checks words and registers
 * through them. FindTargets comes first: it looks up the names and fills Targets with one entry
 * for each set and each expectation, in the order of the options. ApplySets and CheckExpectations
 * then pair entries by index, so they need the same lists FindTargets was given. Small overloads
 * hide whether the machine is a Processor or a MachineState, and the templates hold each rule once
 * for both.
 */
#include "cli/Grading.h"

#include <optional>

#include "processor/RegisterNames.h"
#include "words/OctalText.h"

namespace torvex::cli {

namespace {

// A register and a word of the machine, whether it is the processor or its state as one
// value, so that each rule below is written once for both.
void SetRegister(Processor& processor, const NamedRegister& named, int value) {
    (processor.*(named.member)).SetValue(value);
}
// The cast keeps the low eight bits, so 257 would be stored as 1.
void SetRegister(MachineState& machine, const NamedRegister& named, int value) {
    machine.*(named.word) = static_cast<std::uint8_t>(value);
}
int RegisterValue(const Processor& processor, const NamedRegister& named) {
    return (processor.*(named.member)).GetValue();
}
int RegisterValue(const MachineState& machine, const NamedRegister& named) {
    return machine.*(named.word);
}
// The address must be a real one: the -1 that marks a register would become a huge index here.
int WordAt(const Processor& processor, int address) {
    return processor.memory[static_cast<std::size_t>(address)];
}
int WordAt(const MachineState& machine, int address) {
    return machine.memory[static_cast<std::size_t>(address)];
}
void StoreWord(Memory& memory, int address, int value) {
    memory.Store(address, value);
}
void StoreWord(Memory::Words& words, int address, int value) {
    Memory::StoreInto(words, address, value);
}

// The address an octal address or a label (its latest definition) stands for; nothing for a
// name the symbol table does not hold.
std::optional<int> AddressOf(const Assembler& assembler, const std::string& where) {
    // The octal reading comes first, so a label that OctalWord accepts as a number is not looked
    // up in the symbol table.
    if (const auto address = OctalWord(where))
        return address;
    const int value = assembler.Symbols().Lookup(where);
    // Tested before the mask below, which could make NoValue look like an ordinary address.
    if (value == NoValue)
        return std::nullopt;
    // Keeps the address within the 256 words: a label with the value 259 stands for address 3.
    return value & 0xFF;
}

}  // namespace

// Returns an empty string on success. On an error the targets are only partly filled and must not
// be used. Both lists are cleared first, so one Targets can serve case after case.
std::string FindTargets(const Assembler& assembler, const Options& options, Targets& targets) {
    targets.sets.clear();
    targets.expectations.clear();
    for (const Assignment& set : options.sets) {
        const std::optional<int> address = AddressOf(assembler, set.where);
        if (!address)
            return "--set: no label '" + set.where + "' in the symbol table";
        targets.sets.push_back(*address);
    }
    // Breakpoints are only checked here, not stored; ApplyBreakpoints looks them up again and
    // relies on this check.
    for (const std::string& where : options.breaks) {
        if (!AddressOf(assembler, where))
            return "--break: no label '" + where + "' in the symbol table";
    }
    for (const Assignment& expect : options.expectations) {
        // A register's name wins over a label spelled the same, but only for expectations: the
        // sets above go straight to AddressOf. The -1 keeps the entries in step with the options
        // and tells Check to read a register.
        if (FindRegister(expect.where) != nullptr) {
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

namespace {

// Stores in the order given, so of two sets to one address the later counts: 5=1 and then 5=2
// leaves 2.
template <typename Words>
void SetWords(std::span<const Assignment> sets, const Targets& targets, Words& words) {
    for (std::size_t i = 0; i < sets.size(); ++i)
        StoreWord(words, targets.sets[i], sets[i].value);
}

// FindRegister's result is used without a test for null, so each name must already be known to be
// a register's.
template <typename Machine>
void SetRegisters(std::span<const Assignment> registers, Machine& machine) {
    for (const Assignment& reg : registers)
        SetRegister(machine, *FindRegister(reg.where), reg.value);
}

// Gives one result for each expectation, met or not, in the same order; the caller picks out the
// failures.
template <typename Machine>
std::vector<ExpectationResult> Check(std::span<const Assignment> expectations,
                                     const Targets& targets, const Machine& machine) {
    std::vector<ExpectationResult> results;
    results.reserve(expectations.size());
    for (std::size_t i = 0; i < expectations.size(); ++i) {
        const Assignment& expect = expectations[i];
        const int address = targets.expectations[i];
        const int got = address < 0 ? RegisterValue(machine, *FindRegister(expect.where))
                                    : WordAt(machine, address);
        results.push_back({expect.where, address, got, expect.value});
    }
    return results;
}

}  // namespace

void ApplySets(std::span<const Assignment> sets, const Targets& targets, Memory& memory) {
    SetWords(sets, targets, memory);
}

void ApplySets(std::span<const Assignment> sets, const Targets& targets, Memory::Words& words) {
    SetWords(sets, targets, words);
}

// Each name must have passed FindTargets with this assembler, because the optional is dereferenced
// without a test.
void ApplyBreakpoints(const Assembler& assembler, std::span<const std::string> breaks,
                      Breakpoints& breakpoints) {
    for (const std::string& where : breaks)
        breakpoints.Set(*AddressOf(assembler, where), true);
}

void ApplyRegisters(std::span<const Assignment> registers, Processor& processor) {
    SetRegisters(registers, processor);
}

void ApplyRegisters(std::span<const Assignment> registers, MachineState& machine) {
    SetRegisters(registers, machine);
}

std::vector<ExpectationResult> CheckExpectations(std::span<const Assignment> expectations,
                                                 const Targets& targets,
                                                 const Processor& processor) {
    return Check(expectations, targets, processor);
}

std::vector<ExpectationResult> CheckExpectations(std::span<const Assignment> expectations,
                                                 const Targets& targets,
                                                 const MachineState& machine) {
    return Check(expectations, targets, machine);
}

// A register is shown by its name, an octal address as OctalText writes it rather than as it was
// typed, and a label by its name with the address in brackets, so that a reader can find the word
// in memory.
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

}  // namespace torvex::cli
