// Where the complaints and warnings of an assembly go as they arise: standard error as text,
// or into the JSON object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Output.h"

namespace torvex::cli {

// Where something was found: the file (its index among the inputs), its line from 1 (0 for
// nowhere, as for a word no line stored), and the line's bytes, whole or already cut as a
// report holds it. A place kept for later holds no bytes: its line is gone by then.
struct Place {
    std::size_t file = 0;
    std::uint64_t line = 0;  // a stream has no bound on its lines
    std::string_view source;
    bool cut = false;

    // The file and line alone, to be kept past the line.
    Place Kept() const { return {file, line, {}, false}; }
};

// The source line as a report shows it.
std::string_view ShownLine(const Place& place, std::string& buffer);

class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual void Complaint(const Place& place, std::string_view message) = 0;
    virtual void Warning(const Place& place, std::string_view message) = 0;

    // Both grow with the input, which has no bound when files are named many times over.
    std::uint64_t complaints = 0;
    std::uint64_t warnings = 0;
};

// "FILE:LINE: MESSAGE" (or "FILE:LINE: warning: MESSAGE") and the source line after four
// spaces, cut as a report cuts it and made visible.
class TextReports final : public ReportSink {
public:
    TextReports(Output& err, std::span<const std::string> files);

    void Complaint(const Place& place, std::string_view message) override;
    void Warning(const Place& place, std::string_view message) override;

private:
    // kind: what comes between the line number's ": " and the message, "" or "warning: ".
    void Print(const Place& place, std::string_view kind, std::string_view message);

    Output& err_;
    std::vector<std::string> shownFiles_;  // the files' names as a terminal shows them
    std::string cut_, shown_;              // a long line cut, a line with a control shown
};

}  // namespace torvex::cli
