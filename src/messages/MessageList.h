// What the window has to tell of the files it loaded and saved: every complaint and warning
// with its file, line, source line and the word it concerns, what each load stored, and what
// a save kept. Views show the entries in order; they hear of new ones once a load is done.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "words/Watchers.h"

namespace torvex {

enum class MessageKind {
    kComplaint,  // an assembler's report, as the "File errors" box shows it
    kWarning,    // what torvex-asm -W warns of
    kSummary,    // what a load stored, after its complaints and warnings
    kNotice,     // anything else worth knowing: what a save kept, what was left out
};

struct Message {
    MessageKind kind = MessageKind::kNotice;
    std::string file;    // the file's name without its folder; empty for none
    int line = 0;        // from 1; 0 for none
    std::string source;  // the source line, cut as a report cuts it
    std::string text;
    int address = -1;  // the word it concerns, -1 for none
};

class MessageListObserver {
public:
    // The entries from first to the end are new.
    virtual void MessagesAdded(std::size_t first) = 0;
    // Every entry is gone.
    virtual void MessagesCleared() = 0;

protected:
    ~MessageListObserver() = default;
};

class MessageList {
public:
    // Complaints and warnings kept at most: past them they are only counted, so that a source
    // of millions of complaints costs no more here than a few thousand do.
    static constexpr std::size_t kKeptLimit = 10000;

    std::size_t Count() const { return messages_.size(); }
    const Message& At(std::size_t index) const { return messages_.at(index); }

    // Appends message, unless it is a complaint or warning and kKeptLimit of them are kept
    // already; false then. The observers hear of it at the next Publish.
    bool Add(Message message);
    // Tells the observers of the entries added since the last Publish.
    void Publish();
    // Empties the list and tells the observers at once.
    void Clear();

    Attachment<MessageListObserver> Watch(MessageListObserver& observer) const {
        return watchers_.Add(observer);
    }

private:
    std::vector<Message> messages_;
    std::size_t kept_ = 0;       // complaints and warnings among them
    std::size_t published_ = 0;  // entries the observers know of
    mutable Watchers<MessageListObserver> watchers_;
};

}  // namespace torvex
