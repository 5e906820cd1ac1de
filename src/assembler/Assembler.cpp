#include "assembler/Assembler.h"

#include <utility>

#include "assembler/AssemblerState.h"

namespace torvex {

Assembler::Assembler(Memory& memory) : state_(std::make_unique<State>(memory)) {}

Assembler::~Assembler() = default;

void Assembler::AssembleLine(std::string_view sourceLine) {
    state_->AssembleLine(sourceLine);
}

const std::string& Assembler::LoadErrors() const {
    return state_->LoadErrors;
}

void Assembler::ClearLoadErrors() {
    std::string().swap(state_->LoadErrors);  // a long report's memory goes with it
}

void Assembler::KeepLoadErrors(bool keep) {
    state_->keepLoadErrors = keep;
}

int Assembler::LocationCounter() const {
    return state_->LocationCounter;
}

int Assembler::SymbolCount() const {
    return state_->symbols.Count();
}

const std::string& Assembler::SymbolName(int entry) const {
    return state_->symbols.Name(entry);
}

int Assembler::SymbolValue(int entry) const {
    return state_->symbols.Value(entry);
}

int Assembler::PendingCount() const {
    return state_->pending.Count();
}

const std::string& Assembler::PendingName(int entry) const {
    return state_->pending.Name(entry);
}

int Assembler::PendingAddress(int entry) const {
    return state_->pending.Address(entry);
}

bool Assembler::PendingPageRelative(int entry) const {
    return state_->pending.PageRelative(entry);
}

void Assembler::SetStoreObserver(std::function<void(int address)> observer) {
    state_->storeObserver = std::move(observer);
}

void Assembler::SetReportObserver(std::function<void(std::string_view message)> observer) {
    state_->reportObserver = std::move(observer);
}

void Assembler::SetNoteObserver(std::function<void(const Note& note)> observer) {
    state_->noteObserver = std::move(observer);
}

}  // namespace torvex
