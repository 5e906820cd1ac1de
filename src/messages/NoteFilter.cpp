#include "messages/NoteFilter.h"

#include <utility>

namespace torvex {

bool NoteFilter::Warns(const Note& note) {
    // Once memory is full every later line goes beyond it: saying so for the first of each
    // file is enough.
    if (note.kind == NoteKind::kBeyondMemory && std::exchange(beyondWarned_, true))
        return false;
    if (note.kind == NoteKind::kLowercaseIndirect)
        explained_ = "i";
    else if (note.kind == NoteKind::kDigitName)
        explained_ = note.text;
    return true;
}

}  // namespace torvex
