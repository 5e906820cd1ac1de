/*
 * Turns the history into lines of text. The history holds no record of single states, so
 * HistoryLines performs each stretch again from its point and reads what every step did. It
 * gathers lines from the newest back until it has count of them, then returns them in reverse,
 * oldest first.
 */
#include "processor/HistoryText.h"

#include <algorithm>

#include "words/OctalText.h"

namespace torvex {

namespace {

std::string WordStore(const char* what, int address, int value) {
    const std::string at = OctalText(address);
    return std::string(what) + " " + at + ": M[" + at + "]<-" + OctalText(value);
}

}  // namespace

std::string ChangeLine(const OutsideChange& change) {
    switch (change.change) {
        case Change::kLoadAddress:
            return "LOAD ADDR: PC<-" + OctalText(change.value);
        case Change::kDeposit:
            return WordStore("DEP", change.address, change.value);
        case Change::kExamine:
            return "EXAM " + OctalText(change.address) + ": MB<-M[" + OctalText(change.address) +
                   "]";
        case Change::kEdit:
            return WordStore("EDIT", change.address, change.value);
        case Change::kOpen:
            return "OPEN " + change.name;
        case Change::kReload:
            return "RELOAD " + change.name;
        // kStart and kContinued have no line; HistoryLines leaves them out by asking IsOutside
        // first.
        default:
            return {};
    }
}

std::vector<std::string> HistoryLines(const Processor& processor, std::size_t count) {
    std::vector<std::string> newestFirst;
    const History* history = processor.GetHistory();
    if (history == nullptr || count == 0)
        return newestFirst;
    // A waiting change has no segment yet and is newer than all of them. It needs no check against
    // count, which is at least 1 here.
    if (const OutsideChange* pending = history->Pending(); pending && IsOutside(pending->change))
        newestFirst.push_back(ChangeLine(*pending));
    std::vector<MajorStep> steps;
    for (std::size_t age = 0; age < history->Segments() && newestFirst.size() < count; ++age) {
        const History::Segment& segment = history->Back(age);
        const std::size_t states = history->States(age);
        // Performed again from the point, the states tell what each of them did.
        steps.clear();
        if (states > 0) {
            // A machine of its own, so the one being listed is not disturbed. The whole stretch is
            // performed even when few lines are wanted, since its last states can only be reached
            // from its start.
            Processor replay;
            replay.LoadState(segment.start);
            for (std::size_t i = 0; i < states; ++i) {
                replay.PerformState();
                steps.push_back(replay.LastStep());
            }
        }
        // A point's cause came before its states, so going back the states are listed first. With
        // count 3 and two states after a DEP, the lines gathered are state 2, state 1, DEP, and
        // the older points are not replayed.
        for (auto step = steps.rbegin(); step != steps.rend() && newestFirst.size() < count; ++step)
            newestFirst.push_back(StepLine(*step));
        // The oldest point's change cannot be undone, so it is not listed.
        if (IsOutside(segment.cause.change) && age + 1 < history->Segments() &&
            newestFirst.size() < count)
            newestFirst.push_back(ChangeLine(segment.cause));
    }
    return {newestFirst.rbegin(), newestFirst.rend()};
}

std::string HistoryReach(const History& history) {
    const std::size_t states = history.MajorStates();
    const std::size_t others = history.OtherChanges();
    // Only 1 takes the singular: "Back 0 major states, 1 other change".
    return "Back " + std::to_string(states) + (states == 1 ? " major state, " : " major states, ") +
           std::to_string(others) + (others == 1 ? " other change" : " other changes");
}

std::string BreakpointNote(int address) {
    return "Breakpoint at " + OctalText(address);
}

}  // namespace torvex
