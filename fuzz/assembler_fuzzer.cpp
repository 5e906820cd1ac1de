// Feeds arbitrary bytes to the assembler, cut into lines at LF (so CR and every other byte
// reach AssembleLine), twice into the same assembler as two Open commands would, and checks
// what must hold whatever the input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Check.h"
#include "assembler/Assembler.h"

namespace {

using torvex::fuzz::Check;

void AssembleAll(torvex::Assembler& assembler, std::string_view input) {
    for (;;) {
        const std::size_t end = input.find('\n');
        assembler.AssembleLine(input.substr(0, end));
        if (end == std::string_view::npos)
            return;
        input.remove_prefix(end + 1);
    }
}

// Every report has a message.
struct Reports final : torvex::ReportObserver {
    void Reported(std::string_view message) override { Check(!message.empty()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    torvex::Memory memory{};
    torvex::Assembler assembler(memory);
    int expectedAddress = 0;
    assembler.SetStoreObserver([&](int address) {
        // Words go to consecutive addresses and the counter stops at 255.
        Check(address == expectedAddress);
        expectedAddress = address < torvex::kMemorySize - 1 ? address + 1 : address;
    });
    Reports reports;
    assembler.SetReportObserver(&reports);

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (int load = 0; load < 2; ++load) {
        assembler.ClearLoadErrors();
        AssembleAll(assembler, input);
        Check(assembler.LocationCounter() == expectedAddress);
        Check(assembler.Symbols().Count() <= torvex::Assembler::kTableSize);
        Check(assembler.Pending().Count() <= torvex::Assembler::kTableSize);
        const std::string& errors = assembler.LoadErrors();
        Check(errors.empty() || errors.back() == '\r');
        for (int e = 1; e <= assembler.Pending().Count(); ++e) {
            Check(assembler.Pending().Address(e) >= 0 && assembler.Pending().Address(e) <= 255);
        }
        for (int e = 1; e <= assembler.Symbols().Count(); ++e) {
            Check(!assembler.Symbols().Name(e).empty());
            Check(assembler.Symbols().Value(e) >= 0 && assembler.Symbols().Value(e) <= 255);
        }
    }
    return 0;
}
