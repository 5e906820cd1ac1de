/*
 * Keeps the messages in order and tells observers of them in batches: Add only stores, and Publish
 * reports everything since the previous one.
 */
#include "messages/MessageList.h"

#include <utility>

namespace torvex {

bool MessageList::Add(Message message) {
    const bool counted =
        message.kind == MessageKind::kComplaint || message.kind == MessageKind::kWarning;
    if (counted && kept_ >= kKeptLimit)
        return false;
    kept_ += counted ? 1 : 0;
    messages_.push_back(std::move(message));
    return true;
}

void MessageList::Publish() {
    if (published_ == messages_.size())
        return;
    // The mark moves before observers are called, so a Publish from within one does not repeat
    // these entries.
    const std::size_t first = std::exchange(published_, messages_.size());
    watchers_.Notify([first](MessageListObserver& observer) { observer.MessagesAdded(first); });
}

void MessageList::Clear() {
    // Swapping with an empty vector also frees the storage, which clear() would keep.
    std::vector<Message>().swap(messages_);
    kept_ = 0;
    published_ = 0;
    watchers_.Notify([](MessageListObserver& observer) { observer.MessagesCleared(); });
}

}  // namespace torvex
