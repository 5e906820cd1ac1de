// The assembler's golden sources (tests/assembler/golden/*.asm), read as File > Open reads
// them. Each line may carry its expectations after "/=" (a comment to the assembler),
// separated by ";", addresses and words octal:
//   AAA:WWW [AAA:WWW ...]   the words the line stores, in order
//   AAA->WWW                the word at AAA once the line is done (a completed reference)
//   ! MESSAGE               a report the line makes, in order
//   lc NNN                  the location counter after the line
// A line with no "AAA:WWW" stores nothing, one with no "!" reports nothing, and anything else
// after "/=" is not understood. A line holding only "/= open" starts the next file in the same
// assembler, as a second Open command would.
#pragma once

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AsmFiles.h"
#include "Store.h"
#include "fileio/SourceFile.h"

namespace torvex::test {

struct Expectations {
    std::vector<Store> stores;
    std::vector<Store> words;
    std::vector<std::string> reports;
    std::optional<int> lc;
    bool open = false;
};

namespace golden {

inline std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

inline std::optional<int> Octal(const std::string& text) {
    if (text.empty() || text.find_first_not_of("01234567") != std::string::npos)
        return std::nullopt;
    return std::stoi(text, nullptr, 8);
}

// One "AAA:WWW" or "AAA->WWW" pair.
inline std::optional<Store> Pair(const std::string& item, const std::string& separator) {
    const auto at = item.find(separator);
    if (at == std::string::npos)
        return std::nullopt;
    const auto address = Octal(item.substr(0, at));
    const auto word = Octal(item.substr(at + separator.size()));
    if (!address || !word)
        return std::nullopt;
    return Store{*address, *word};
}

}  // namespace golden

// The expectations written after "/="; false on an annotation it does not know.
inline bool ParseAnnotation(const std::string& annotation, Expectations& e) {
    std::stringstream items(annotation);
    std::string item;
    int count = 0;
    while (std::getline(items, item, ';')) {
        ++count;
        item = golden::Trim(item);
        if (item == "open") {
            e.open = true;
        } else if (item.starts_with("!")) {
            e.reports.push_back(golden::Trim(item.substr(1)));
        } else if (item.starts_with("lc ")) {
            e.lc = golden::Octal(golden::Trim(item.substr(3)));
            if (!e.lc)
                return false;
        } else if (item.find("->") != std::string::npos) {
            const auto word = golden::Pair(item, "->");
            if (!word)
                return false;
            e.words.push_back(*word);
        } else {
            std::stringstream pairs(item);
            std::string pair;
            while (pairs >> pair) {
                const auto store = golden::Pair(pair, ":");
                if (!store)
                    return false;
                e.stores.push_back(*store);
            }
            if (e.stores.empty())
                return false;
        }
    }
    return count > 0;
}

struct GoldenLine {
    std::string text;    // the line as it stands in the file
    std::string source;  // without its expectations: what the assembler is given
    Expectations expected;
    bool understood = true;  // false when an expectation is not understood
};

// The lines of a golden source; empty when it cannot be read.
inline std::vector<GoldenLine> ReadGolden(const std::filesystem::path& file) {
    std::vector<GoldenLine> lines;
    fileio::ReadSourceLines(file.string(), [&](std::string_view raw) {
        GoldenLine line{std::string(raw), std::string(raw), {}, true};
        if (const auto marker = line.source.find("/="); marker != std::string::npos) {
            line.understood = ParseAnnotation(line.source.substr(marker + 2), line.expected);
            line.source.resize(marker);
            line.source.erase(line.source.find_last_not_of(" \t") + 1);
        }
        lines.push_back(std::move(line));
    });
    return lines;
}

// The golden sources, in the order of their names.
inline std::vector<std::filesystem::path> GoldenFiles() {
    return AsmFilesIn(TORVEX_GOLDEN_DIR);
}

inline std::filesystem::path GoldenFile(const std::string& name) {
    return std::filesystem::path(TORVEX_GOLDEN_DIR) / name;
}

}  // namespace torvex::test
