#include "processor/History.h"

#include <cassert>
#include <utility>

namespace torvex {

History::History(std::size_t maxStates, std::size_t segmentStates, std::size_t maxSegments)
    : maxStates_(maxStates), segmentStates_(segmentStates), maxSegments_(maxSegments) {
    assert(segmentStates > 0 && maxSegments > 1);
}

void History::Checkpoint(const MachineState& now, bool counting) {
    if (!segments_.empty()) {
        segments_.back().states = states_;
        sealedStates_ += states_;
    }
    const OutsideChange cause = pending_ ? std::move(pendingChange_) : OutsideChange{};
    if (IsOutside(cause.change))
        ++outside_;
    segments_.push_back({now, cause, 0});
    pending_ = false;
    // CountState asked for this point without counting the state about to run, so it is counted
    // here.
    states_ = counting ? 1 : 0;
    limit_ = segmentStates_;
    Trim();
    Tell();
}

void History::BeginChange(OutsideChange change, const MachineState& now) {
    Settle(now);
    pendingChange_ = std::move(change);
    pending_ = true;
    limit_ = 0;
    // The point the change will make takes a place of its own: what it will push out goes now,
    // so that the reach shown is the reach there is.
    Trim(1);
    Tell();
}

void History::Settle(const MachineState& now) {
    if (pending_)
        Checkpoint(now, false);
}

void History::KeepStates(std::size_t states) {
    assert(!pending_ && states <= states_);
    states_ = states;
    Tell();
}

void History::DropNewest() {
    assert(!pending_ && segments_.size() > 1);
    if (IsOutside(segments_.back().cause.change))
        --outside_;
    segments_.pop_back();
    // The point before becomes the newest, so its count moves out of the sealed total and goes on
    // growing.
    states_ = segments_.back().states;
    sealedStates_ -= states_;
    limit_ = segmentStates_;
    Tell();
}

std::size_t History::OtherChanges() const {
    // The change that made the oldest point cannot be undone: what came before it is gone.
    std::size_t others = outside_ + (pending_ && IsOutside(pendingChange_.change) ? 1 : 0);
    if (!segments_.empty() && IsOutside(segments_.front().cause.change))
        --others;
    return others;
}

void History::Clear() {
    segments_.clear();
    states_ = limit_ = sealedStates_ = outside_ = 0;
    pending_ = true;
    pendingChange_ = {Change::kStart, 0, 0, {}};
    Tell();
}

void History::Trim(std::size_t room) {
    // The oldest point goes once the others hold maxStates_ without it.
    while (segments_.size() > 1) {
        const Segment& oldest = segments_.front();
        if (segments_.size() + room <= maxSegments_ &&
            sealedStates_ + states_ - oldest.states < maxStates_)
            break;
        sealedStates_ -= oldest.states;
        if (IsOutside(oldest.cause.change))
            --outside_;
        segments_.pop_front();
    }
}

void History::Tell() const {
    watchers_.Notify([](HistoryObserver& observer) { observer.HistoryChanged(); });
}

}  // namespace torvex
