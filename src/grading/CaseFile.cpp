/*
 * Splits each line into words, takes the first as a unique case name and parses the rest as
 * options over base. Line must be given every line in file order, and Finish comes once, last,
 * since it moves the result out. The first bad line stops further parsing and costs all cases.
 */
#include "grading/CaseFile.h"

#include "fileio/LineSplitter.h"

namespace torvex::grading {

namespace {

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

// The words of a line up to a word that begins with #.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        // Only a # that starts a word ends the line: "a #b" gives one word, "a#b" stays whole.
        if (at == line.size() || line[at] == '#')
            return words;
        const std::size_t begin = at;
        while (at < line.size() && !IsBlank(line[at]))
            ++at;
        words.push_back(line.substr(begin, at - begin));
    }
}

}  // namespace

void CaseLines::Line(std::string_view line) {
    // Counted before any return, so blank and comment lines keep later numbers right.
    ++number_;
    if (!result_.error.empty())
        return;
    const std::vector<std::string_view> words = Words(line);
    if (words.empty())
        return;
    const auto fail = [&](const std::string& message) {
        result_.error = name_ + ":" + std::to_string(number_) + ": " + message;
        result_.line = number_;
    };
    const std::string name(words.front());
    if (name.starts_with("-"))
        return fail("a case begins with its name, not '" + name + "'");
    // try_emplace leaves an existing entry alone, so the message gets the line of the first use.
    if (const auto [same, added] = named_.try_emplace(name, number_); !added)
        return fail("case " + name + " is named already on line " + std::to_string(same->second));
    ParsedOptions parsed = ParseCaseOptions(std::span(words).subspan(1), base_);
    if (!parsed.options)
        return fail(parsed.error);
    result_.cases.push_back({name, number_, std::move(*parsed.options)});
}

CaseFileRead CaseLines::Finish(const std::string& readError) {
    if (!readError.empty()) {
        result_.error = name_ + ": " + readError;
        result_.line = 0;
    } else if (result_.error.empty() && result_.cases.empty()) {
        result_.error = name_ + ": no cases";
    }
    if (!result_.error.empty())
        result_.cases.clear();
    return std::move(result_);
}

CaseFileRead ReadCaseText(std::string_view text, const std::string& name, const Options& base) {
    CaseLines lines(name, base);
    fileio::SplitSourceText(text, [&](std::string_view line) { lines.Line(line); });
    return lines.Finish();
}

}  // namespace torvex::grading
