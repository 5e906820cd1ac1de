// What each major state does, in the words of the trace: "MA<-PC, PC+1, MB<-M[MA]". The trace,
// the memory window and anything else that explains a step to a student read them here.
#pragma once

#include <string>
#include <string_view>

namespace torvex {

// "FETCH", "DEFER", "EXECUTE" for kFetch, kDefer and kExecute; empty for any other number.
std::string_view MajorStateName(int state);

// The fetch of the instruction word instruction.
std::string_view FetchNote(int instruction);

// The defer state of an indirect memory reference.
std::string_view DeferNote();

// The execute state of instruction, whose operate bits were operateBits (the word MB held);
// skipped says whether it skipped the next word.
std::string ExecuteNote(int instruction, int operateBits, bool skipped);

}  // namespace torvex
