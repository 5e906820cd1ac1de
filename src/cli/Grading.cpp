#include "cli/Grading.h"

#include <optional>

#include "processor/RegisterNames.h"
#include "words/OctalText.h"

namespace torvex::cli {

namespace {

// The register a name stands for, in a processor or a const one; null for any other name.
template <typename Machine>
auto RegisterNamed(Machine& processor, std::string_view name) -> decltype(&processor.AC) {
    const NamedRegister* named = FindRegister(name);
    return named != nullptr ? &(processor.*(named->member)) : nullptr;
}

bool IsRegisterName(std::string_view name) {
    return FindRegister(name) != nullptr;
}

// The address an octal address or a label (its latest definition) stands for; nothing for a
// name the symbol table does not hold.
std::optional<int> AddressOf(const Assembler& assembler, const std::string& where) {
    if (const auto address = OctalWord(where))
        return address;
    const int value = assembler.Symbols().Lookup(where);
    if (value == NoValue)
        return std::nullopt;
    return value & 0xFF;
}

}  // namespace

std::string UnknownLabel(const Assembler& assembler, const Options& options) {
    for (const Assignment& set : options.sets) {
        if (!AddressOf(assembler, set.where))
            return "--set: no label '" + set.where + "' in the symbol table";
    }
    for (const std::string& where : options.breaks) {
        if (!AddressOf(assembler, where))
            return "--break: no label '" + where + "' in the symbol table";
    }
    for (const Assignment& expect : options.expectations) {
        if (!IsRegisterName(expect.where) && !AddressOf(assembler, expect.where))
            return "--expect: no label '" + expect.where + "' in the symbol table";
    }
    return {};
}

void ApplySets(const Assembler& assembler, std::span<const Assignment> sets, Memory& memory) {
    for (const Assignment& set : sets)
        memory.Store(*AddressOf(assembler, set.where), set.value);
}

void ApplyBreakpoints(const Assembler& assembler, std::span<const std::string> breaks,
                      Breakpoints& breakpoints) {
    for (const std::string& where : breaks)
        breakpoints.Set(*AddressOf(assembler, where), true);
}

void ApplyRegisters(std::span<const Assignment> registers, Processor& processor) {
    for (const Assignment& reg : registers)
        RegisterNamed(processor, reg.where)->SetValue(reg.value);
}

std::vector<ExpectationResult> CheckExpectations(const Assembler& assembler,
                                                 std::span<const Assignment> expectations,
                                                 const Processor& processor) {
    std::vector<ExpectationResult> results;
    results.reserve(expectations.size());
    for (const Assignment& expect : expectations) {
        if (const Register* reg = RegisterNamed(processor, expect.where)) {
            results.push_back({expect.where, -1, reg->GetValue(), expect.value});
            continue;
        }
        const int address = *AddressOf(assembler, expect.where);
        results.push_back({expect.where, address,
                           processor.memory[static_cast<std::size_t>(address)], expect.value});
    }
    return results;
}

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
