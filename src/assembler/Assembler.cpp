/*
 * Forwards each call to a State held behind a pointer, which keeps the tables, counters, report
 * and observers. Assembling a line and resetting both change that state first and call Tell last,
 * so watchers find it settled. The getters for the tables and the report hand out references into
 * the live state, which later lines change.
 */
#include "assembler/Assembler.h"

#include <utility>

#include "assembler/AssemblerState.h"

namespace torvex {

Assembler::Assembler(Memory& memory) : state_(std::make_unique<State>(memory)) {}

// Defined here because deleting State needs its full definition, which the header only declares.
Assembler::~Assembler() = default;

Assembler::LineDone Assembler::AssembleLine(std::string_view sourceLine) {
    State& s = *state_;
    // words first holds the running total before the line and is turned into a difference below:
    // 10 before and 11 after gives 1.
    LineDone done{s.LocationCounter, s.wordsStored, s.pending.Count(), 0};
    s.AssembleLine(sourceLine);
    s.Tell();
    done.words = s.wordsStored - done.words;
    done.pendingAfter = s.pending.Count();
    return done;
}

void Assembler::Reset() {
    // Everything a new assembler starts with; the observers and keepLoadErrors stay.
    State& s = *state_;
    // The members are replaced one by one, not the whole State, so references from Symbols and
    // Pending stay valid and the observers survive.
    s.symbols = SymbolTable();
    s.pending = PendingTable();
    s.LocationCounter = 0;
    s.wordsStored = 0;
    s.lastWordStored = false;
    ClearLoadErrors();
    s.Tell();
}

const std::string& Assembler::LoadErrors() const {
    return state_->LoadErrors;
}

std::uint64_t Assembler::Complaints() const {
    return state_->complaints;
}

void Assembler::ClearLoadErrors() {
    std::string().swap(state_->LoadErrors);  // a long report's memory goes with it
    // Both counts go to 0 together, or their unsigned difference in OmittedComplaints could wrap.
    state_->complaints = 0;
    state_->keptComplaints = 0;
}

std::uint64_t Assembler::OmittedComplaints() const {
    return state_->complaints - state_->keptComplaints;
}

void Assembler::KeepLoadErrors(bool keep) {
    state_->keepLoadErrors = keep;
}

int Assembler::LocationCounter() const {
    return state_->LocationCounter;
}

std::uint64_t Assembler::WordsStored() const {
    return state_->wordsStored;
}

const SymbolTable& Assembler::Symbols() const {
    return state_->symbols;
}

const PendingTable& Assembler::Pending() const {
    return state_->pending;
}

void Assembler::SetStoreObserver(std::function<void(int address)> observer) {
    state_->storeObserver = std::move(observer);
}

void Assembler::SetReportObserver(ReportObserver* observer) {
    state_->reportObserver = observer;
}

int Assembler::ReportAddress() const {
    return state_->reportAddress;
}

Attachment<AssemblerObserver> Assembler::Watch(AssemblerObserver& observer) const {
    // Possible on a const assembler because const does not reach through the pointer to State.
    return state_->watchers.Add(observer);
}

void Assembler::SetNoteObserver(std::function<void(const Note& note)> observer) {
    state_->noteObserver = std::move(observer);
}

}  // namespace torvex
