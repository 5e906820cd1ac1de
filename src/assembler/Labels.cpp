// Label definition, which completes the words waiting for the label, and the error report.
#include "assembler/AssemblerState.h"
#include "assembler/KeptReports.h"
#include "assembler/ReportLine.h"
#include "assembler/Reports.h"
#include "words/OctalText.h"

namespace torvex {

void Assembler::State::DefineLabel(std::string_view name, int value) {
    const int before = noteObserver ? LookupSymbol(name) : NoValue;
    if (!symbols.Define(name, value)) {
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

// "Operand at addr AAA not on current page (PPP)" for a waiting word, "Operand not on current
// page (PPP)" for the operand of the word being assembled.
std::string_view Assembler::State::PageReport(int address) {
    char octal[3];
    message.clear();
    if (address >= 0) {
        OctalText(address, octal);
        message.append(reports::kOperandAtAddr).append(octal, 3).append(" ");
    } else {
        message.append("Operand ");
    }
    OctalText(PageOf(LocationCounter), octal);
    message.append("not on current page (").append(octal, 3).append(")");
    return message;
}

void Assembler::State::KeepReport(std::string_view text) {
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
