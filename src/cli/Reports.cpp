#include "cli/Reports.h"

#include <cstdint>

#include "assembler/ReportLine.h"
#include "cli/VisibleText.h"

namespace torvex::cli {

namespace {

// n in decimal, written backwards from end, two digits at a time; returns where it begins.
char* Decimal(std::uint64_t n, char* end) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    while (n >= 100) {
        const std::size_t pair = static_cast<std::size_t>(n % 100) * 2;
        n /= 100;
        *--end = kPairs[pair + 1];
        *--end = kPairs[pair];
    }
    if (n >= 10) {
        *--end = kPairs[n * 2 + 1];
        *--end = kPairs[n * 2];
    } else {
        *--end = static_cast<char>('0' + n);
    }
    return end;
}

}  // namespace

TextReports::TextReports(Output& err, std::span<const std::string> files) : err_(err) {
    shownFiles_.reserve(files.size());
    for (const std::string& file : files)
        shownFiles_.push_back(VisibleText(file) + ':');
}

std::string_view ShownLine(const Place& place, std::string& buffer) {
    if (place.cut || place.source.size() <= kReportLineLimit)
        return place.source;
    buffer = ReportLine(place.source);
    return buffer;
}

void TextReports::WriteHead(const Place& place) {
    char digits[24];
    char* const end = digits + sizeof digits;
    const char* const from = Decimal(place.line, end);
    head_.assign(shownFiles_[place.file]);
    headDigits_ = head_.size();
    head_.append(from, static_cast<std::size_t>(end - from));
    headFile_ = place.file;
    headLine_ = place.line;
}

std::string_view TextReports::Head(const Place& place) {
    // Most often a line or a few after the report before, in the same file: the last digit.
    if (place.file == headFile_ && place.line >= headLine_ && place.line - headLine_ < 10) {
        const auto ahead = static_cast<char>(place.line - headLine_);
        char& last = head_.back();
        if (last <= '9' - ahead) {
            last = static_cast<char>(last + ahead);
            headLine_ = place.line;
            return head_;
        }
    }
    return CountUp(place);
}

[[gnu::noinline]] std::string_view TextReports::CountUp(const Place& place) {
    constexpr std::uint64_t kCountedUp = 16;  // beyond this, the digits are written anew
    if (place.file != headFile_ || place.line < headLine_ || place.line - headLine_ > kCountedUp) {
        WriteHead(place);
        return head_;
    }
    // The difference added to the last digit, and the carry on from there; a carry past the
    // first digit (99 and 1) needs a digit more in front: the head is written anew.
    auto carry = static_cast<unsigned>(place.line - headLine_);
    for (std::size_t digit = head_.size(); carry != 0;) {
        if (digit == headDigits_) {
            WriteHead(place);
            return head_;
        }
        --digit;
        const unsigned sum = static_cast<unsigned>(head_[digit] - '0') + carry;
        head_[digit] = static_cast<char>('0' + sum % 10);
        carry = sum / 10;
    }
    headLine_ = place.line;
    return head_;
}

// When a report does not fit in the room left, what is buffered goes out before the first of
// its pieces that does not fit, and a terminal that shows standard output as well shows the
// report cut there: these stay the pieces reports have always been cut at, the head's name,
// ':' and digits among them. A report that fits is never cut.
template <std::size_t N>
void TextReports::Print(const Place& place, const char (&kind)[N], std::string_view message) {
    const std::string_view head = Head(place);
    const std::string_view source = ShownLine(place, cut_);
    constexpr std::size_t kFixed = 2 + (N - 1) + 5 + 1;  // ": ", kind, "\n    ", '\n'
    // Almost every line is shown as it is: checked as it is copied in, the report is kept;
    // a line with something to show is written over.
    const std::size_t size = head.size() + message.size() + source.size() + kFixed;
    if (char* to = err_.Room(size)) {
        // The last digit was most often just written: copied on its own, not read back in a
        // wide load with the bytes before it, which would wait for the write to land.
        to = Output::CopyPieces(to, head.substr(0, head.size() - 1), head.back(), ": ", kind,
                                message, "\n    ");
        if (CopyIfPlain(source, to)) {
            to[source.size()] = '\n';
            err_.Keep(size);
            return;
        }
    }
    // Put writes the pieces as one when they fit, and else cuts the report between them.
    err_.Put(head.substr(0, headDigits_ - 1), ':', head.substr(headDigits_), ": ", kind, message,
             "\n    ", VisibleText(source, shown_), '\n');
}

// A complaint's message is one of the assembler's own texts, which hold no control character.
void TextReports::Complaint(const Place& place, std::string_view message) {
    ++complaints;
    Print(place, "", message);
}

// A warning's message may quote the source.
void TextReports::Warning(const Place& place, std::string_view message) {
    ++warnings;
    std::string shown;
    Print(place, "warning: ", VisibleText(message, shown));
}

}  // namespace torvex::cli
