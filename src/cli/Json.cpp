#include "cli/Json.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "cli/Utf8Text.h"
#include "grading/OptionTable.h"
#include "processor/RegisterNames.h"
#include "words/OctalText.h"

namespace torvex::cli {

using grading::CaseResult;
using grading::ExpectationResult;
using grading::kFailure;
using grading::OutcomeWord;

namespace {

using Json = nlohmann::ordered_json;
using namespace std::string_view_literals;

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
    ValidUtf8 text = Utf8Text(bytes);
    object[key] = std::move(text.text);
    if (!text.exact)
        object[key + "_hex"] = HexText(bytes);
}

// "key":value for a text, and "key_hex":... where the text is not UTF-8; the library writes
// each value. A report is one such member after another, so a huge source costs one
// serialisation of its line per report and nothing more.
void AppendText(std::string& out, std::string_view key, std::string_view bytes) {
    ValidUtf8 text = Utf8Text(bytes);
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

// Long texts are written a piece at a time, so that a name as long as a whole source line is
// never copied whole: the table holds the one copy, and each piece is read, escaped and written
// on its own. A piece ends before a byte that cannot continue a UTF-8 sequence, so that no
// sequence spans two pieces and each piece reads as it does in the whole.
constexpr std::size_t kPiece = 64 * 1024;

std::size_t PieceEnd(std::string_view bytes, std::size_t from) {
    std::size_t end = std::min(bytes.size(), from + kPiece);
    while (end < bytes.size() && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80)
        ++end;
    return end;
}

// "key":value for a text, and "key_hex":... where the text is not UTF-8, written to out as
// AppendText would build them.
void WriteText(Output& out, std::string_view key, std::string_view bytes) {
    out << '"' << key << "\":\""sv;
    bool exact = true;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = PieceEnd(bytes, at);
        ValidUtf8 text = Utf8Text(bytes.substr(at, end - at));
        exact = exact && text.exact;
        const std::string quoted = Json(std::move(text.text)).dump();
        out << std::string_view(quoted).substr(1, quoted.size() - 2);
        at = end;
    }
    out << '"';
    if (exact)
        return;
    out << ",\""sv << key << "_hex\":\""sv;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = std::min(bytes.size(), at + kPiece);
        out << HexText(bytes.substr(at, end - at));
        at = end;
    }
    out << '"';
}

// The members of object (not empty) as its dump has them, after a comma.
void WriteMembers(Output& out, const Json& object) {
    const std::string text = object.dump();
    out << ',' << std::string_view(text).substr(1, text.size() - 2);
}

// Numbers are decimal, as JSON has them; where a user reads a value in octal, as every
// option and message writes it, the same value follows as octal text in a member named with
// _octal added.
void PutNumber(Json& object, const std::string& key, int value) {
    object[key] = value;
    object[key + "_octal"] = OctalText(value);
}

// The registers in the order of kNamedRegisters.
Json Registers(const int (&values)[kNamedRegisters.size()]) {
    Json registers = Json::object();
    for (std::size_t i = 0; i < kNamedRegisters.size(); ++i)
        PutNumber(registers, std::string(kNamedRegisters[i].name), values[i]);
    return registers;
}

Json Registers(const Processor& p) {
    int values[kNamedRegisters.size()];
    for (std::size_t i = 0; i < kNamedRegisters.size(); ++i)
        values[i] = (p.*(kNamedRegisters[i].member)).GetValue();
    return Registers(values);
}

Json Expectations(std::span<const ExpectationResult> results) {
    Json expectations = Json::array();
    for (const ExpectationResult& e : results) {
        Json expectation;
        PutText(expectation, "what", e.what);
        if (e.address >= 0) {
            PutNumber(expectation, "address", e.address);
        } else {
            expectation["address"] = nullptr;
            expectation["address_octal"] = nullptr;
        }
        PutNumber(expectation, "got", e.got);
        PutNumber(expectation, "want", e.want);
        expectation["ok"] = e.ok();
        expectations.push_back(std::move(expectation));
    }
    return expectations;
}

Json FillJson(bool random, std::uint64_t seed) {
    return random ? Json{{"mode", "random"}, {"seed", seed}} : Json{{"mode", "zero"}};
}

Json Cases(std::span<const CaseResult> results) {
    Json cases = Json::array();
    for (const CaseResult& r : results) {
        Json c;
        PutText(c, "name", r.name);
        c["outcome"] = OutcomeWord(r.outcome);
        PutText(c, "message", r.message);
        c["fill"] = FillJson(r.randomFill, r.seed);
        if (r.run) {
            Json run{{"instructions", r.run->instructions}, {"halted", r.run->halted}};
            run.update(Registers(r.registers));
            c["run"] = std::move(run);
        } else {
            c["run"] = nullptr;
        }
        c["expectations"] = Expectations(r.expectations);
        cases.push_back(std::move(c));
    }
    return cases;
}

}  // namespace

std::string JsonTextMember(std::string_view key, std::string_view bytes) {
    std::string member;
    AppendText(member, key, bytes);
    return member;
}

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
    rest["numbers"] = "decimal";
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
        const LineOrigin& origin = s.session.wordOrigins[address];
        if (origin.line == 0)
            continue;
        Json word;
        PutNumber(word, "address", static_cast<int>(address));
        PutNumber(word, "word", s.assembled[address]);
        PutText(word, "file", files_[origin.file]);
        word["line"] = origin.line;
        words.push_back(std::move(word));
    }
    rest["words"] = std::move(words);

    // The names can be as long as a source line: they are written from the tables, one member
    // at a time, where the rest is built as values first.
    WriteMembers(out_, rest);
    rest = Json::object();
    out_ << ",\"symbols\":["sv;
    for (int entry = 1; entry <= s.assembler.Symbols().Count(); ++entry) {
        out_ << (entry == 1 ? "{"sv : ",{"sv);
        WriteText(out_, "name", s.assembler.Symbols().Name(entry));
        Json value;
        PutNumber(value, "value", s.assembler.Symbols().Value(entry));
        WriteMembers(out_, value);
        out_ << '}';
    }
    out_ << "],\"pending\":["sv;
    bool firstPending = true;
    for (int entry = 1; entry <= s.assembler.Pending().Count(); ++entry) {
        if (!s.session.StillPending(entry))
            continue;
        const NeverDefined::Origin& origin = s.session.PendingOrigin(entry);
        out_ << (firstPending ? "{"sv : ",{"sv);
        firstPending = false;
        WriteText(out_, "name", s.assembler.Pending().Name(entry));
        Json reference;
        PutNumber(reference, "address", s.assembler.Pending().Address(entry));
        PutText(reference, "file", files_[origin.file]);
        reference["line"] = origin.line;
        WriteMembers(out_, reference);
        out_ << '}';
    }
    out_ << ']';

    rest["fill"] = FillJson(s.randomFill, s.seed);
    if (s.run) {
        Json run{{"instructions", s.run->instructions}, {"halted", s.run->halted}};
        if (s.run->breakpoint)
            run["stopped"] = "breakpoint";
        run.update(Registers(s.processor));
        rest["run"] = std::move(run);
    }
    rest["expectations"] = Expectations(s.expectations);
    if (s.graded)
        rest["cases"] = Cases(s.cases);
    rest["warning_count"] = warnings;
    rest["complaint_count"] = complaints;
    // What stopped the work comes first; warnings lost after it change nothing more.
    const std::string error = !s.error.empty() || whole ? std::string(s.error) : HeldErrorText();
    if (!error.empty())
        PutText(rest, "error", error);
    rest["status"] = whole ? s.status : kFailure;

    // The members so far are written already; the rest follow them in the same object.
    WriteMembers(out_, rest);
    out_ << "}\n"sv;
    return whole;
}

}  // namespace torvex::cli
