#include "assembler/ReportLine.h"

namespace torvex {

namespace {

bool IsContinuationByte(char ch) {
    return (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
}

}  // namespace

void AppendReportLine(std::string& out, std::string_view line) {
    if (line.size() <= kReportLineLimit) {
        out.append(line);
        return;
    }
    // Cutting in the middle of a character would leave a broken byte where the text was whole.
    std::size_t cut = kReportLineLimit;
    for (int back = 0; back < 3 && IsContinuationByte(line[cut]); ++back)
        --cut;
    if (IsContinuationByte(line[cut]))
        cut = kReportLineLimit;  // not UTF-8 after all: cut where the limit says
    out.append(line.substr(0, cut))
        .append(" [... ")
        .append(std::to_string(line.size() - cut))
        .append(" more bytes]");
}

std::string ReportLine(std::string_view line) {
    std::string text;
    AppendReportLine(text, line);
    return text;
}

}  // namespace torvex
