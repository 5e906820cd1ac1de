/*
 * Passes each line of a case file through one callback, which splits it into words, takes the
 * first as the case's name and has the rest parsed on top of the base options. The first error in
 * a line is kept and the lines after it are skipped. The caller gets either every case or an error
 * with no cases at all.
 */
#include "cli/CaseFile.h"

#include <string_view>
#include <unordered_map>

#include "fileio/SourceFile.h"

namespace torvex::cli {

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
        // A # ends the line only where a word would begin: "sum --set 5=1#2 # note" gives sum,
        // --set and 5=1#2.
        if (at == line.size() || line[at] == '#')
            return words;
        const std::size_t begin = at;
        while (at < line.size() && !IsBlank(line[at]))
            ++at;
        words.push_back(line.substr(begin, at - begin));
    }
}

}  // namespace

CaseFileRead ReadCaseFile(const std::string& path, const Options& base) {
    CaseFileRead result;
    std::unordered_map<std::string, int> named;  // the line of each case's name
    int number = 0;
    const fileio::SourceRead read = fileio::ReadSourceLines(path, [&](std::string_view line) {
        // Blank and comment lines count too, so this comes before any return.
        ++number;
        if (!result.error.empty())
            return;
        const std::vector<std::string_view> words = Words(line);
        if (words.empty())
            return;
        const auto fail = [&](const std::string& message) {
            result.error = path + ":" + std::to_string(number) + ": " + message;
            result.line = number;
        };
        const std::string name(words.front());
        if (name.starts_with("-"))
            return fail("a case begins with its name, not '" + name + "'");
        // try_emplace leaves an existing entry alone, so same->second is the line that used the
        // name first.
        if (const auto [same, added] = named.try_emplace(name, number); !added)
            return fail("case " + name + " is named already on line " +
                        std::to_string(same->second));
        ParsedOptions parsed = ParseCaseOptions(std::span(words).subspan(1), base);
        if (!parsed.options)
            return fail(parsed.error);
        result.cases.push_back({name, number, std::move(*parsed.options)});
    });
    if (!read.opened || !read.status.ok()) {
        result.error = path + ": " + read.status.Text();
        result.line = 0;
    } else if (result.error.empty() && result.cases.empty())
        result.error = path + ": no cases";
    if (!result.error.empty())
        result.cases.clear();
    return result;
}

}  // namespace torvex::cli
