#include "cli/SourceAssembly.h"

#include <algorithm>

namespace torvex::cli {

SourceAssembly AssembleSource(Assembler& assembler, const std::string& path, bool keepLines) {
    SourceAssembly result;
    int lineNumber = 0;
    std::string_view current;
    std::vector<int>* stored = nullptr;

    assembler.ClearLoadErrors();
    assembler.SetReportObserver([&](std::string_view message) {
        result.reports.push_back({lineNumber, std::string(message), std::string(current)});
    });
    assembler.SetStoreObserver([&](int address) {
        result.lastStored = std::max(result.lastStored, address);
        if (stored != nullptr)
            stored->push_back(address);
    });

    result.read = fileio::ReadSourceLines(path, [&](std::string_view line) {
        ++lineNumber;
        current = line;
        if (keepLines) {
            result.lines.push_back({std::string(line), {}});
            stored = &result.lines.back().addresses;
        }
        const int pendingBefore = assembler.PendingCount();
        assembler.AssembleLine(line);
        // A reference is completed only by a later line, so an entry of this line that has
        // no name already was recorded for an empty operand; it stays pending for good.
        for (int entry = pendingBefore + 1; entry <= assembler.PendingCount(); ++entry) {
            if (assembler.PendingName(entry).empty())
                result.emptyOperands.push_back(entry);
        }
    });

    assembler.SetReportObserver({});
    assembler.SetStoreObserver({});
    return result;
}

}  // namespace torvex::cli
