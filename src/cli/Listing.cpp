#include "cli/Listing.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/VisibleText.h"
#include "words/OctalText.h"

namespace torvex::cli {

namespace {

constexpr std::string_view kNoWord = "         ";  // as wide as "AAA WWW  "
constexpr int kLastAddress = kMemorySize - 1;

using Entry = std::pair<std::string_view, int>;  // a name and an address or value

// Blanks up to count, a few at a time: a long name beside short ones needs no long string.
void Pad(Output& out, std::size_t count) {
    constexpr std::string_view kBlanks = "                                ";
    for (; count > kBlanks.size(); count -= kBlanks.size())
        out << kBlanks;
    out << kBlanks.substr(0, count);
}

void Table(Output& out, std::string_view title, const std::vector<Entry>& entries) {
    out << title << '\n';
    if (entries.empty()) {
        out << "  (none)\n";
        return;
    }
    // A name is shown as the table holds it unless it has a control character to escape; only
    // those are copied, so a long name is not held a second time.
    std::vector<std::string> escaped(entries.size());
    std::vector<std::string_view> names;
    names.reserve(entries.size());
    std::size_t width = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        width =
            std::max(width, names.emplace_back(VisibleText(entries[i].first, escaped[i])).size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        out << "  " << names[i];
        Pad(out, width - names[i].size() + 2);
        out << OctalText(entries[i].second) << '\n';
    }
}

// The record of a held line: its first address in the low 8 bits, its word count above.
std::uint64_t Tag(int firstAddress, std::uint64_t words) {
    return (words << 8) | static_cast<std::uint64_t>(firstAddress);
}

}  // namespace

// Follows the pending table: new entries with a name start waiting, and a label definition
// may have completed some.
void ListingWriter::Watch() {
    for (; pendingSeen_ < assembler_.Pending().Count(); ++pendingSeen_) {
        const int entry = pendingSeen_ + 1;
        if (!assembler_.Pending().Name(entry).empty()) {
            waiting_.push_back(entry);
            ++waitingAt_[static_cast<std::size_t>(assembler_.Pending().Address(entry))];
        }
    }
    if (symbolsSeen_ == assembler_.Symbols().Count())
        return;
    symbolsSeen_ = assembler_.Symbols().Count();
    std::erase_if(waiting_, [this](int entry) {
        if (!assembler_.Pending().Name(entry).empty())
            return false;
        --waitingAt_[static_cast<std::size_t>(assembler_.Pending().Address(entry))];
        return true;
    });
}

// Words go to consecutive addresses, so below 377 each address is stored once: its word can
// change only by completing a reference that waits there.
bool ListingWriter::Settled(int firstAddress, std::uint64_t words) const {
    if (words == 0)
        return true;
    if (static_cast<std::uint64_t>(firstAddress) + words > kLastAddress)
        return false;
    for (std::uint64_t i = 0; i < words; ++i) {
        if (waitingAt_[static_cast<std::size_t>(firstAddress) + i] != 0)
            return false;
    }
    return true;
}

void ListingWriter::WordText(int firstAddress, std::uint64_t i) {
    const int address = static_cast<int>(
        std::min<std::uint64_t>(static_cast<std::uint64_t>(firstAddress) + i, kLastAddress));
    char text[7];
    OctalText(address, text);
    text[3] = ' ';
    OctalText(memory_[static_cast<std::size_t>(address)], text + 4);
    out_ << std::string_view(text, sizeof text);
}

void ListingWriter::Begin(int firstAddress, std::uint64_t words, bool hasSource) {
    if (words == 0) {
        if (hasSource)
            out_ << kNoWord;
        return;
    }
    WordText(firstAddress, 0);
    out_ << "  ";
}

void ListingWriter::End(int firstAddress, std::uint64_t words) {
    out_ << '\n';
    for (std::uint64_t i = 1; i < words; ++i) {
        WordText(firstAddress, i);
        out_ << '\n';
    }
}

void ListingWriter::Print(std::string_view source, int firstAddress, std::uint64_t words) {
    Begin(firstAddress, words, !source.empty());
    out_ << VisibleText(source, shown_);
    End(firstAddress, words);
}

// A UTF-8 sequence cut short at the end of a piece waits for the next, so that the pieces are
// shown as the whole line would be. The line is longer than the output's buffer, so each piece
// is written through, as the whole line would be: nothing of it waits in the buffer for a
// report on standard error to pass.
void ListingWriter::ShowPiece(std::string_view piece, bool last) {
    std::string joined;
    if (!carried_.empty()) {
        joined = carried_ + std::string(piece);
        carried_.clear();
        piece = joined;
    }
    if (!last) {
        const std::size_t whole = WholeCharacters(piece);
        carried_ = piece.substr(whole);
        piece = piece.substr(0, whole);
    }
    out_.WriteThrough(VisibleText(piece, shown_));
}

// A line held on disk comes back a piece at a time when it is long: a line of hundreds of
// megabytes is not read back whole beside its name in the table.
void ListingWriter::Release() {
    held_.DrainPieces([this](const Spool::Piece& piece) {
        const int firstAddress = static_cast<int>(piece.tag & 0xFF);
        const std::uint64_t words = piece.tag >> 8;
        if (piece.first && piece.last) {
            Print(piece.bytes, firstAddress, words);
            return;
        }
        if (piece.first)
            Begin(firstAddress, words, true);
        ShowPiece(piece.bytes, piece.last);
        if (piece.last)
            End(firstAddress, words);
    });
}

void ListingWriter::Line(std::string_view source, int firstAddress, std::uint64_t words) {
    Watch();
    // Every line that waits is one held: when none waits any more, all held lines are final.
    if (!held_.Empty() && waiting_.empty() && !heldAtLastWord_)
        Release();
    if (held_.Empty() && Settled(firstAddress, words)) {
        Print(source, firstAddress, words);
        return;
    }
    held_.Add(Tag(firstAddress, words), source);
    if (words != 0 && static_cast<std::uint64_t>(firstAddress) + words > kLastAddress)
        heldAtLastWord_ = true;
}

bool ListingWriter::Finish(const Session& session) {
    Release();
    const bool whole = held_.Error() == 0;

    std::vector<Entry> symbols;
    for (int entry = 1; entry <= assembler_.Symbols().Count(); ++entry)
        symbols.emplace_back(assembler_.Symbols().Name(entry), assembler_.Symbols().Value(entry));

    std::vector<Entry> pending;
    for (int entry = 1; entry <= assembler_.Pending().Count(); ++entry) {
        if (session.StillPending(entry))
            pending.emplace_back(
                session.EmptyOperand(entry) ? "(empty)" : assembler_.Pending().Name(entry),
                assembler_.Pending().Address(entry));
    }

    out_ << '\n';
    Table(out_, "Symbol table:", symbols);
    Table(out_, "Pending references:", pending);
    return whole;
}

}  // namespace torvex::cli
