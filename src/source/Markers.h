// The marks an editor puts at the lines of the last load: every complaint and warning at its
// line, and a page report that the assembler made where a label is defined also at the line
// that used the label, whose word it concerns.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "messages/MessageList.h"
#include "source/LineMap.h"
#include "words/Memory.h"

namespace torvex::source {

constexpr std::string_view kUsedHereText = "used here: the label is on another page";

enum class MarkerKind {
    kComplaint,
    kWarning,
    kUsedHere,  // the line whose word a page report at another line concerns
};

struct Marker {
    int line = 0;  // from 1
    MarkerKind kind = MarkerKind::kComplaint;
    std::string text;
    std::size_t message = 0;  // the message it comes from, as an index into the list

    bool operator==(const Marker&) const = default;
};

// The markers of the messages from index first on (those of the last load, whose words lines
// maps), ordered by line and, on one line, as the messages came.
std::vector<Marker> MarkersOf(const MessageList& messages, std::size_t first, const LineMap& lines,
                              const Memory& memory);

// The line of the last load that the message at index stands at, or 0 when it stands at none
// (a summary, a notice, or a message of an earlier load).
int LineOfMessage(const MessageList& messages, std::size_t first, std::size_t index);

// Of the markers (ordered by line), the first after line, or failing that the first of all;
// backwards the last before line, or the last of all. -1 when there are none.
int NextMarkerLine(const std::vector<Marker>& markers, int line, bool backwards);

}  // namespace torvex::source
