/*
 * Keeps a view at most once in a lamp's list, and changes the register's view count only by what
 * was really added or erased.
 */
#include "processor/LED.h"

#include <algorithm>

namespace torvex {

void LED::Attach(LampView* view) const {
    if (std::find(views_.begin(), views_.end(), view) != views_.end())
        return;
    views_.push_back(view);
    if (registerViews_ != nullptr)
        ++*registerViews_;
}

void LED::Detach(LampView* view) const {
    const auto removed = std::erase(views_, view);
    if (registerViews_ != nullptr)
        *registerViews_ -= static_cast<int>(removed);
}

}  // namespace torvex
