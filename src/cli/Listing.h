// The listing: every source line with the words it stored, then the symbol table and the
// references still pending. Each stored word is shown as "AAA WWW" as it stands at the end of
// the assembly, forward references completed; the source line follows the first word of its
// line, and a line that stored nothing is indented to the same column.
//
// Lines are written as they are assembled, as soon as their words can no longer change; the
// ones that might (a word still waiting for a label, or any word once memory is full, since
// every further word replaces the one at 377) are held back in order, on disk when they are
// many, until they are settled or the assembly ends.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/Assembler.h"
#include "cli/Output.h"
#include "cli/Session.h"
#include "cli/Spool.h"

namespace torvex::cli {

class ListingWriter {
public:
    ListingWriter(Output& out, const Memory& memory, const Assembler& assembler)
        : out_(out), memory_(memory), assembler_(assembler) {}

    // After each line: as Session's LineObserver.
    void Line(std::string_view source, int firstAddress, std::uint64_t words);

    // The lines held back, then the two tables: the references session says are still
    // pending, one for an empty operand listed as "(empty)". False when the held lines were
    // lost (the temporary file failed); Error() says why.
    bool Finish(const Session& session);
    int Error() const { return held_.Error(); }
    const std::string& ErrorText() const { return held_.ErrorText(); }

private:
    void Watch();
    bool Settled(int firstAddress, std::uint64_t words) const;
    // A line's listing: Begin (its first word, or the indent of a line that stored none), the
    // source made visible, End (the line's end and its further words).
    void WordText(int firstAddress, std::uint64_t i);
    void Begin(int firstAddress, std::uint64_t words, bool hasSource);
    void End(int firstAddress, std::uint64_t words);
    void Print(std::string_view source, int firstAddress, std::uint64_t words);
    void ShowPiece(std::string_view piece, bool last);
    void Release();

    Output& out_;
    const Memory& memory_;
    const Assembler& assembler_;
    Spool held_;
    bool heldAtLastWord_ = false;  // a held line stored at 377: nothing settles before the end
    std::vector<int> waiting_;     // pending entries with a name, not yet completed
    std::array<int, kMemorySize> waitingAt_{};  // how many of them wait at each address
    int pendingSeen_ = 0;
    int symbolsSeen_ = 0;
    std::string shown_;    // a source line made visible
    std::string carried_;  // the end of the piece shown last, held back for the next
};

}  // namespace torvex::cli
