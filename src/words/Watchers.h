// Observers of a part of the machine, held through attachments that end themselves: destroying
// an attachment detaches its observer, and a subject destroyed first lets go of its
// attachments, so neither side's destructor depends on the other's order. Lamps, the memory and
// the assembler all tell their views this way.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace torvex {

template <typename Observer>
class Watchers;

// An observer's hold on one subject.
template <typename Observer>
class [[nodiscard]] Attachment {
public:
    Attachment() = default;
    ~Attachment() { Detach(); }
    Attachment(Attachment&& other) noexcept { TakeOver(other); }
    Attachment& operator=(Attachment&& other) noexcept {
        if (this != &other) {
            Detach();
            TakeOver(other);
        }
        return *this;
    }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    bool Attached() const { return watchers_ != nullptr; }
    void Detach() {
        if (watchers_ != nullptr)
            watchers_->Remove(this);
        watchers_ = nullptr;
    }

private:
    friend class Watchers<Observer>;
    Attachment(Watchers<Observer>* watchers, Observer* observer)
        : watchers_(watchers), observer_(observer) {
        watchers_->Insert(this);
    }
    void TakeOver(Attachment& other) noexcept {
        watchers_ = other.watchers_;
        observer_ = other.observer_;
        if (watchers_ != nullptr)
            watchers_->Replace(&other, this);
        other.watchers_ = nullptr;
    }

    Watchers<Observer>* watchers_ = nullptr;
    Observer* observer_ = nullptr;
};

// A subject's list of observers.
//
// Observers may attach and detach (themselves or others) while they are told, and a told
// observer may change the subject again, which tells everyone anew. The rule: a notification
// tells, once each and in the order they attached, the observers attached when it began that
// are still attached when their turn comes; one attached during it is told from the next
// notification on. So that indices hold during a notification, a detached observer leaves an
// empty slot there, and the slots are closed up when the outermost notification ends.
template <typename Observer>
class Watchers {
public:
    Watchers() = default;
    ~Watchers() {
        for (Attachment<Observer>* attachment : attachments_) {
            if (attachment != nullptr)
                attachment->watchers_ = nullptr;
        }
    }
    Watchers(const Watchers&) = delete;
    Watchers& operator=(const Watchers&) = delete;

    // The observer is told until the attachment is destroyed or detached.
    Attachment<Observer> Add(Observer& observer) { return Attachment<Observer>(this, &observer); }

    bool Empty() const { return attached_ == 0; }

    // Calls tell(observer) for each observer, by the rule above.
    template <typename Tell>
    void Notify(const Tell& tell) const {
        ++depth_;
        const std::size_t count = attachments_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Attachment<Observer>* attachment = attachments_[i]; attachment != nullptr)
                tell(*attachment->observer_);
        }
        if (--depth_ == 0 && attached_ != attachments_.size())
            std::erase(attachments_, nullptr);
    }

    // Lists that make up one subject (the eight lamps of a register) can share one count of
    // their attachments, so the subject asks one number whether anyone watches at all.
    void AlsoCountIn(int* counter) { counter_ = counter; }

private:
    friend class Attachment<Observer>;
    void Insert(Attachment<Observer>* attachment) {
        attachments_.push_back(attachment);
        ++attached_;
        if (counter_ != nullptr)
            ++*counter_;
    }
    void Remove(Attachment<Observer>* attachment) {
        const auto slot = std::find(attachments_.begin(), attachments_.end(), attachment);
        if (slot == attachments_.end())
            return;
        if (depth_ > 0)
            *slot = nullptr;
        else
            attachments_.erase(slot);
        --attached_;
        if (counter_ != nullptr)
            --*counter_;
    }
    void Replace(Attachment<Observer>* from, Attachment<Observer>* to) {
        std::replace(attachments_.begin(), attachments_.end(), from, to);
    }

    // Notify is const for the subject's sake; the slots it closes up are no part of its value.
    mutable std::vector<Attachment<Observer>*> attachments_;
    std::size_t attached_ = 0;
    mutable int depth_ = 0;
    int* counter_ = nullptr;
};

}  // namespace torvex
