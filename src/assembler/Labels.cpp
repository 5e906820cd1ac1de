// Label definition, which completes the words waiting for the label, and the error report.
#include <array>

#include "assembler/AssemblerState.h"
#include "assembler/KeptReports.h"
#include "assembler/ReportLine.h"
#include "assembler/Reports.h"
#include "words/OctalText.h"

namespace torvex {

void Assembler::State::DefineLabel(std::string_view name, int value) {
    const int before = noteObserver ? LookupSymbol(name) : NoValue;
    if (!symbols.Define(name, value, lineBlock)) {
        ReportError(reports::kSymbolTableFull);
        return;
    }
    if (before != NoValue)
        Notify({NoteKind::kLabelAgain, name, {}, before});
    // A waiting word is completed as it stands now, even if the panel changed it meanwhile.
    pending.Resolve(name, [&](int address, bool pageRelative) {
        if (!pageRelative) {
            memory.Store(address, value);
        } else if (PageOf(address) == PageOf(value & 0xFF)) {
            memory.Store(address, memory[static_cast<std::size_t>(address)] | (value & 017));
        } else {
            ReportError(PageReport(address), address);
        }
    });
}

namespace {

constexpr std::string_view kNotOnPage = "Operand not on current page (";
constexpr int kPageSize = 16;

// The report for the operand of the word being assembled, the commonest page report, made
// once for each page: "Operand not on current page (NNN)".
constexpr auto kNotOnPageTexts = [] {
    std::array<std::array<char, kNotOnPage.size() + 4>, kMemorySize / kPageSize> texts{};
    for (std::size_t page = 0; page < texts.size(); ++page) {
        std::array<char, kNotOnPage.size() + 4>& text = texts[page];
        for (std::size_t i = 0; i < kNotOnPage.size(); ++i)
            text[i] = kNotOnPage[i];
        OctalText(static_cast<int>(page) * kPageSize, text.data() + kNotOnPage.size());
        text.back() = ')';
    }
    return texts;
}();

}  // namespace

std::string_view Assembler::State::PageReport(int address) {
    if (address < 0) {
        const auto& text =
            kNotOnPageTexts[static_cast<std::size_t>(PageOf(LocationCounter)) / kPageSize];
        return {text.data(), text.size()};
    }
    char octal[3];
    message.clear();
    OctalText(address, octal);
    message.append(reports::kOperandAtAddr).append(octal, 3).append(" not on current page (");
    OctalText(PageOf(LocationCounter), octal);
    message.append(octal, 3).push_back(')');
    return message;
}

// Out of line: a tool that takes every report from the observer keeps none.
[[gnu::noinline]] void Assembler::State::KeepReport(std::string_view text) {
    ++keptComplaints;
    AppendReportLine(LoadErrors, scanner.SourceLine);
    LoadErrors.append("\r>").append(text).push_back('\r');
}

void Assembler::State::ReportError(std::string_view text, int address) {
    ++complaints;
    if (keepLoadErrors && keptComplaints < kKeptReports && LoadErrors.size() < kKeptReportBytes)
        KeepReport(text);
    if (reportObserver) {
        reportAddress = address >= 0 ? address : LocationCounter;
        reportObserver->Reported(text);
    }
}

}  // namespace torvex
