// The machine's history, kept so that any change can be undone. The machine is deterministic:
// from a point where its whole state is known, performing the same major states again gives
// the same states. So the history keeps such points, each followed by the number of major
// states performed from it: a new point every kSegmentStates states and at every change made
// from outside a run (which is what the point records). Stepping back goes to the newest point
// and performs again all but the last state. Counting a state is all a run pays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "processor/MachineState.h"
#include "words/Watchers.h"

namespace torvex {

// What began a stretch of history.
enum class Change : std::uint8_t {
    kStart,        // the oldest point: history begins here
    kContinued,    // the major states simply went on
    kLoadAddress,  // LOAD ADDR
    kDeposit,      // DEP
    kExamine,      // EXAM
    kEdit,         // a word changed from outside a run, as in the memory window
    kOpen,         // a file assembled into memory
    kReload,
};

// A change from outside a run, with what its line in the history says.
struct OutsideChange {
    Change change = Change::kContinued;
    int address = 0;   // the word DEP or an edit wrote, the word EXAM read
    int value = 0;     // what LOAD ADDR, DEP or an edit put in
    std::string name;  // the file an Open or a Reload read
};

constexpr bool IsOutside(Change change) {
    return change != Change::kStart && change != Change::kContinued;
}

// Told when a point is added or dropped and when the history is cut back; the states counted
// between points are seen on the state lamps.
class HistoryObserver {
public:
    virtual void HistoryChanged() = 0;

protected:
    ~HistoryObserver() = default;
};

class History {
public:
    // A point takes some 370 bytes, one every 1024 states, and there are at most 65536: at
    // most 25 MB, and four million states back when nothing else comes between them.
    static constexpr std::size_t kSegmentStates = 1024;
    static constexpr std::size_t kMaxStates = 4'194'304;
    static constexpr std::size_t kMaxSegments = 65'536;

    struct Segment {
        MachineState start;   // the machine at the point
        OutsideChange cause;  // what made the point: the change just before it
        std::size_t states;   // major states performed from it; see States
    };

    explicit History(std::size_t maxStates = kMaxStates, std::size_t segmentStates = kSegmentStates,
                     std::size_t maxSegments = kMaxSegments);
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    // Before each major state: true when the machine must first give a new point (Checkpoint).
    bool CountState() {
        if (states_ >= limit_)
            return true;
        ++states_;
        return false;
    }
    // now is the machine as it stands: a new point. With counting, the major state about to be
    // performed is its first.
    void Checkpoint(const MachineState& now, bool counting);
    // A change from outside a run is about to happen to the machine, now as it stands; the
    // point after it is taken when the machine next moves, or by Settle.
    void BeginChange(OutsideChange change, const MachineState& now);
    // Takes the point a change is waiting for, now being the machine after it.
    void Settle(const MachineState& now);
    // The change that waits for its point, or null.
    const OutsideChange* Pending() const { return pending_ ? &pendingChange_ : nullptr; }

    // Points by age: 0 the newest. States(age) is how many major states follow it.
    std::size_t Segments() const { return segments_.size(); }
    const Segment& Back(std::size_t age) const { return segments_[segments_.size() - 1 - age]; }
    std::size_t States(std::size_t age) const { return age == 0 ? states_ : Back(age).states; }

    // Stepping back: the newest point keeps only its first states, or goes altogether.
    void KeepStates(std::size_t states);
    void DropNewest();

    // How far back the machine can be taken: the major states and the other changes.
    std::size_t MajorStates() const { return sealedStates_ + states_; }
    std::size_t OtherChanges() const;
    void Clear();

    Attachment<HistoryObserver> Watch(HistoryObserver& observer) const {
        return watchers_.Add(observer);
    }

private:
    // Drops the oldest points beyond the bounds, with room points more to come.
    void Trim(std::size_t room = 0);
    void Tell() const;

    std::size_t maxStates_, segmentStates_, maxSegments_;
    std::deque<Segment> segments_;  // oldest first
    std::size_t states_ = 0;        // the states following the newest point
    std::size_t limit_ = 0;         // a new point is due when states_ reaches it
    std::size_t sealedStates_ = 0;  // the states following the older points
    std::size_t outside_ = 0;       // the points made by changes from outside
    bool pending_ = true;           // a change waits for its point
    OutsideChange pendingChange_{Change::kStart, 0, 0, {}};
    mutable Watchers<HistoryObserver> watchers_;
};

}  // namespace torvex
