#include "cli/Json.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "cli/OptionTable.h"
#include "processor/RegisterNames.h"

namespace torvex::cli {

namespace {

using Json = nlohmann::ordered_json;
using namespace std::string_view_literals;

// The length of the valid UTF-8 sequence at the start of bytes, or 0.
std::size_t SequenceLength(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (bytes.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

struct JsonText {
    std::string text;   // valid UTF-8
    bool exact = true;  // false: some byte was replaced by U+FFFD
};

// The bytes with each one that is not part of a valid UTF-8 sequence replaced by U+FFFD.
JsonText Utf8Text(std::string_view bytes) {
    JsonText result;
    if (std::ranges::all_of(bytes, [](char ch) { return static_cast<unsigned char>(ch) < 0x80; })) {
        result.text = bytes;  // ASCII, by far the most common
        return result;
    }
    result.text.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = SequenceLength(bytes);
        if (length == 0) {
            result.text += "\xEF\xBF\xBD";  // U+FFFD
            result.exact = false;
            bytes.remove_prefix(1);
            continue;
        }
        result.text.append(bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
    return result;
}

// The exact bytes, two lowercase hexadecimal digits a byte.
std::string HexText(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        hex += kDigits[b >> 4];
        hex += kDigits[b & 0xF];
    }
    return hex;
}

// The text as the member key of object, with key_hex beside it where the text is not UTF-8.
void PutText(Json& object, const std::string& key, std::string_view bytes) {
    JsonText text = Utf8Text(bytes);
    object[key] = std::move(text.text);
    if (!text.exact)
        object[key + "_hex"] = HexText(bytes);
}

// "key":value for a text, and "key_hex":... where the text is not UTF-8; the library writes
// each value. A report is one such member after another, so a huge source costs one
// serialisation of its line per report and nothing more.
void AppendText(std::string& out, std::string_view key, std::string_view bytes) {
    JsonText text = Utf8Text(bytes);
    const bool exact = text.exact;
    out += '"';
    out += key;
    out += "\":"sv;
    out += Json(std::move(text.text)).dump();
    if (!exact) {
        out += ",\""sv;
        out += key;
        out += "_hex\":\""sv;
        out += HexText(bytes);
        out += '"';
    }
}

Json Registers(const Processor& p) {
    Json registers = Json::object();
    for (const NamedRegister& named : kNamedRegisters)
        registers[std::string(named.name)] = (p.*(named.member)).GetValue();
    return registers;
}

}  // namespace

JsonReports::JsonReports(Output& out, std::span<const std::string> files)
    : out_(out), files_(files) {
    for (const std::string& file : files_) {
        fileMembers_.emplace_back();
        AppendText(fileMembers_.back(), "file", file);
    }
    out_ << "{\"complaints\":[";
}

std::string_view JsonReports::Element(const Place& place, std::string_view message,
                                      bool complaint) {
    std::string& e = element_;
    e = '{';
    e += fileMembers_[place.file];
    e += ",\"line\":"sv;
    char digits[24];
    e.append(digits, static_cast<std::size_t>(
                         std::to_chars(digits, digits + sizeof digits, place.line).ptr - digits));
    e += ',';
    if (complaint) {
        auto found = complaintMessages_.find(message);
        if (found == complaintMessages_.end()) {
            std::string member;
            AppendText(member, "message", message);
            found = complaintMessages_.emplace(std::string(message), std::move(member)).first;
        }
        e.append(found->second);
    } else {
        AppendText(e, "message", message);
    }
    e += ',';
    std::string cut;
    AppendText(e, "source", ShownLine(place, cut));
    e += '}';
    return e;
}

void JsonReports::Complaint(const Place& place, std::string_view message) {
    out_ << (complaints++ == 0 ? "" : ",") << Element(place, message, true);
}

void JsonReports::Warning(const Place& place, std::string_view message) {
    ++warnings;
    warningsHeld_.Add(0, Element(place, message, false));
}

std::string JsonReports::HeldErrorText() const {
    return "warnings lost: " + warningsHeld_.ErrorText();
}

bool JsonReports::Finish(const JsonSummary& s) {
    out_ << "],\"warnings\":[";
    bool first = true;
    const bool whole = warningsHeld_.Drain([&](std::uint64_t, std::string_view element) {
        out_ << (first ? "" : ",") << element;
        first = false;
    });
    out_ << ']';

    Json rest;
    Json files = Json::array();
    for (std::size_t i = 0; i < files_.size(); ++i) {
        Json file;
        PutText(file, "name", files_[i]);
        const bool read = i < s.session.lineCounts.size();
        file["lines"] = read ? Json(s.session.lineCounts[i]) : Json(nullptr);
        if (read && i == s.session.failedFile && !s.session.failure.ok())
            file["error"] = s.session.failure.Text();
        files.push_back(std::move(file));
    }
    rest["files"] = std::move(files);

    Json words = Json::array();
    for (std::size_t address = 0; address < s.session.wordOrigins.size(); ++address) {
        const Origin& origin = s.session.wordOrigins[address];
        if (origin.file < 0)
            continue;
        Json word;
        word["address"] = address;
        word["word"] = s.assembled[address];
        PutText(word, "file", files_[static_cast<std::size_t>(origin.file)]);
        word["line"] = origin.line;
        words.push_back(std::move(word));
    }
    rest["words"] = std::move(words);

    Json symbols = Json::array();
    for (int entry = 1; entry <= s.assembler.SymbolCount(); ++entry) {
        Json symbol;
        PutText(symbol, "name", s.assembler.SymbolName(entry));
        symbol["value"] = s.assembler.SymbolValue(entry);
        symbols.push_back(std::move(symbol));
    }
    rest["symbols"] = std::move(symbols);

    Json pending = Json::array();
    for (int entry = 1; entry <= s.assembler.PendingCount(); ++entry) {
        if (!s.session.StillPending(entry))
            continue;
        const Origin& origin = s.session.pendingOrigins[static_cast<std::size_t>(entry - 1)].origin;
        Json reference;
        PutText(reference, "name", s.assembler.PendingName(entry));
        reference["address"] = s.assembler.PendingAddress(entry);
        PutText(reference, "file", files_[static_cast<std::size_t>(origin.file)]);
        reference["line"] = origin.line;
        pending.push_back(std::move(reference));
    }
    rest["pending"] = std::move(pending);

    rest["fill"] =
        s.randomFill ? Json{{"mode", "random"}, {"seed", s.seed}} : Json{{"mode", "zero"}};
    if (s.run) {
        Json run{{"instructions", s.run->instructions}, {"halted", s.run->halted}};
        run.update(Registers(s.processor));
        rest["run"] = std::move(run);
    }
    Json expectations = Json::array();
    for (const ExpectationResult& e : s.expectations) {
        Json expectation;
        PutText(expectation, "what", e.what);
        expectation["address"] = e.address >= 0 ? Json(e.address) : Json(nullptr);
        expectation["got"] = e.got;
        expectation["want"] = e.want;
        expectation["ok"] = e.ok();
        expectations.push_back(std::move(expectation));
    }
    rest["expectations"] = std::move(expectations);
    rest["warning_count"] = warnings;
    rest["complaint_count"] = complaints;
    // What stopped the work comes first; warnings lost after it change nothing more.
    const std::string error = !s.error.empty() || whole ? std::string(s.error) : HeldErrorText();
    if (!error.empty())
        PutText(rest, "error", error);
    rest["status"] = whole ? s.status : kFailure;

    // The members so far are written already; the rest follow them in the same object.
    const std::string tail = rest.dump();
    out_ << ',' << std::string_view(tail).substr(1) << '\n';
    return whole;
}

}  // namespace torvex::cli
