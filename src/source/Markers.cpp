/*
 * Turns a load's messages into markers ordered by line, and moves from one marker to the next.
 * MarkersOf filters the messages, may give one message a second marker, and sorts last;
 * NextMarkerLine relies on that order to stop at its first match and to wrap round.
 */
#include "source/Markers.h"

#include <algorithm>

#include "assembler/Reports.h"

namespace torvex::source {

namespace {

bool Marks(const Message& message) {
    return message.line > 0 &&
           (message.kind == MessageKind::kComplaint || message.kind == MessageKind::kWarning);
}

}  // namespace

std::vector<Marker> MarkersOf(const MessageList& messages, std::size_t first, const LineMap& lines,
                              const Memory& memory) {
    std::vector<Marker> markers;
    for (std::size_t index = first; index < messages.Count(); ++index) {
        const Message& message = messages.At(index);
        if (!Marks(message))
            continue;
        const bool complaint = message.kind == MessageKind::kComplaint;
        markers.push_back({message.line, complaint ? MarkerKind::kComplaint : MarkerKind::kWarning,
                           message.text, index});
        if (!complaint || !message.text.starts_with(reports::kOperandAtAddr))
            continue;
        // The word that waited was stored by the line that used the label.
        const int user = message.address >= 0 ? lines.LineOf(message.address, memory) : 0;
        // A user of 0 means that the word has no line or has changed since the load. The message's
        // own line already has its complaint marker, so it gets no second one.
        if (user != 0 && user != message.line)
            markers.push_back({user, MarkerKind::kUsedHere, std::string(kUsedHereText), index});
    }
    std::stable_sort(markers.begin(), markers.end(),
                     [](const Marker& a, const Marker& b) { return a.line < b.line; });
    return markers;
}

int LineOfMessage(const MessageList& messages, std::size_t first, std::size_t index) {
    if (index < first || index >= messages.Count())
        return 0;
    return messages.At(index).line;
}

int NextMarkerLine(const std::vector<Marker>& markers, int line, bool backwards) {
    if (markers.empty())
        return -1;
    if (backwards) {
        for (auto m = markers.rbegin(); m != markers.rend(); ++m) {
            if (m->line < line)
                return m->line;
        }
        return markers.back().line;
    }
    for (const Marker& m : markers) {
        if (m.line > line)
            return m.line;
    }
    return markers.front().line;
}

}  // namespace torvex::source
