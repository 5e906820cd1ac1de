// An assembler on its own memory, with a record of every word stored and every report made.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Store.h"
#include "assembler/Assembler.h"

namespace torvex::test {

class Recorder : ReportObserver {
public:
    Recorder() {
        assembler.SetStoreObserver([this](int address) {
            stores.push_back({address, memory[static_cast<std::size_t>(address)]});
        });
        assembler.SetReportObserver(this);
    }

    void Assemble(const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            assembler.AssembleLine(line);
    }

    // Forgets what was recorded so far, as the start of an Open command does.
    void Forget() {
        stores.clear();
        reports.clear();
        assembler.ClearLoadErrors();
    }

    int Word(int address) const { return memory[static_cast<std::size_t>(address)]; }

    std::vector<std::string> PendingNamesFrom(int firstEntry) const {
        std::vector<std::string> names;
        for (int e = firstEntry; e <= assembler.Pending().Count(); ++e)
            names.emplace_back(assembler.Pending().Name(e));
        return names;
    }

    Memory memory{};
    Assembler assembler{memory};
    std::vector<Store> stores;
    std::vector<std::string> reports;

private:
    void Reported(std::string_view message) override { reports.emplace_back(message); }
};

// n lines of "0": the location counter to n, memory 0 to n-1 cleared.
inline std::vector<std::string> Zeros(int n) {
    return std::vector<std::string>(static_cast<std::size_t>(n), "0");
}

}  // namespace torvex::test
