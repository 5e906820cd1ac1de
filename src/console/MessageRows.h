// The messages as rows of text for a front end that draws the list itself, and a count of the
// list's changes that tells it when to draw again.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "messages/MessageList.h"

namespace torvex::console {

constexpr std::array<const char*, 5> kMessageTitles = {"File:line", "Word", "Kind", "Message",
                                                       "Source line"};

struct MessageRow {
    const char* kind;                  // "complaint", "warning", "summary", "notice"
    bool whole;                        // one text across the row: a summary or a notice
    std::array<std::string, 5> cells;  // under kMessageTitles; a whole row has only the first
    std::string toolTip;
    int address;  // the word it concerns, -1 for none
};

MessageRow RowOf(const Message& message);

// Counts the list's changes from when it is made.
class MessageChanges final : private MessageListObserver {
public:
    explicit MessageChanges(const MessageList& list) : watch_(list.Watch(*this)) {}
    std::uint64_t Count() const { return count_; }

private:
    void MessagesAdded(std::size_t) override { ++count_; }
    void MessagesCleared() override { ++count_; }

    Attachment<MessageListObserver> watch_;
    std::uint64_t count_ = 0;
};

}  // namespace torvex::console
