/*
 * Links a lamp and its attachments in both directions: the lamp lists their addresses and they
 * point back at it. An attachment that ends takes itself off the list, and a lamp that ends nulls
 * the pointers of those still listed, so neither reaches for the other afterwards.
 */
#include "processor/Lamp.h"

#include <algorithm>

namespace torvex {

LampAttachment::LampAttachment(const Lamp* lamp, LampObserver* observer)
    : lamp_(lamp), observer_(observer) {
    lamp_->Add(this);
}

LampAttachment::~LampAttachment() {
    Detach();
}

LampAttachment::LampAttachment(LampAttachment&& other) noexcept
    : lamp_(other.lamp_), observer_(other.observer_) {
    // The list holds addresses, so the new one takes the old one's place; the register's count
    // stays as it was.
    if (lamp_ != nullptr)
        lamp_->Move(&other, this);
    other.lamp_ = nullptr;
}

LampAttachment& LampAttachment::operator=(LampAttachment&& other) noexcept {
    if (this != &other) {
        // Leaves the old lamp first, while lamp_ still names it.
        Detach();
        lamp_ = other.lamp_;
        observer_ = other.observer_;
        if (lamp_ != nullptr)
            lamp_->Move(&other, this);
        other.lamp_ = nullptr;
    }
    return *this;
}

void LampAttachment::Detach() {
    if (lamp_ != nullptr)
        lamp_->Remove(this);
    // Null makes a second Detach, or the destructor after one, do nothing.
    lamp_ = nullptr;
}

Lamp::~Lamp() {
    for (LampAttachment* attachment : attachments_)
        attachment->lamp_ = nullptr;
}

LampAttachment Lamp::Watch(LampObserver& observer) const {
    return LampAttachment(this, &observer);
}

void Lamp::Add(LampAttachment* attachment) const {
    attachments_.push_back(attachment);
    if (registerWatchers_ != nullptr)
        ++*registerWatchers_;
}

void Lamp::Remove(LampAttachment* attachment) const {
    const auto removed = std::erase(attachments_, attachment);
    if (registerWatchers_ != nullptr)
        *registerWatchers_ -= static_cast<int>(removed);
}

void Lamp::Move(LampAttachment* from, LampAttachment* to) const {
    std::replace(attachments_.begin(), attachments_.end(), from, to);
}

}  // namespace torvex
