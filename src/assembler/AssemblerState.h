// The assembler's fields and the procedures that share them, kept out of the public header.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/Assembler.h"
#include "assembler/Operands.h"
#include "assembler/Scanner.h"
#include "assembler/SymbolTables.h"
#include "words/Memory.h"

namespace torvex {

struct Assembler::State {
    explicit State(Memory& m) : memory(m) {}

    // Line assembly
    void AssembleLine(std::string_view line);
    // The statement that starts at the scanner's token. Returns the report that abandons the
    // line, or empty.
    std::string_view Statement();
    std::string_view WordStatement(std::string_view word);
    // Stores at the location counter and moves it on; once memory is full every word goes to
    // 377 and the counter stays.
    void StoreWord(int value);

    // Notes, only while an observer listens
    void Notify(const Note& note) const { noteObserver(note); }
    void NoteDigitsAfterNumber();
    void NoteIgnoredText();
    void NoteTooLarge(std::string_view text, int value);

    // Labels and reports
    void DefineLabel(std::string_view name, int value);
    // address: the word the report concerns, -1 for the one being assembled.
    void ReportError(std::string_view message, int address = -1);
    void KeepReport(std::string_view message);  // into LoadErrors
    // The page report for the word at address, or for the operand of the word being
    // assembled when address is -1, built in message.
    std::string_view PageReport(int address);

    // Operands
    int LookupSymbol(std::string_view name) const { return symbols.Lookup(name); }
    void AddPendingReference(std::string_view name, int address, bool pageRelative);
    Value EvaluateOperand(std::string_view& text, int location, bool pageRelative);
    Value PlainValue(std::string_view& text) const;
    Value RelativeForm(std::string_view text, int location);

    void Tell() const {
        if (!watchers.Empty())
            watchers.Notify([](AssemblerObserver& observer) { observer.AssemblerChanged(); });
    }

    Memory& memory;
    Scanner scanner;
    SymbolTable symbols;
    PendingTable pending;
    int LocationCounter = 0;
    std::string LoadErrors;
    // Both grow with the input: 64 bits, so that no file, however often read, wraps them.
    std::uint64_t complaints = 0;      // the reports made since LoadErrors was last cleared
    std::uint64_t wordsStored = 0;     // since the assembler was made or reset
    std::uint64_t keptComplaints = 0;  // of complaints, those LoadErrors holds
    int reportAddress = 0;             // of the report being told
    bool keepLoadErrors = true;
    std::function<void(int)> storeObserver;
    ReportObserver* reportObserver = nullptr;
    std::function<void(const Note&)> noteObserver;
    mutable Watchers<AssemblerObserver> watchers;

    bool lastWordStored = false;  // a word has gone to 377: the next one there replaces it
    bool beyondNoted = false;     // this line has been noted for storing beyond memory
    bool lineExplained = false;   // a note of this line already says why the rest is ignored

    std::string message;              // the page reports are built here
    std::vector<char> relativeSigns;  // the "+" and "-" of a chain of relative forms
};

}  // namespace torvex
