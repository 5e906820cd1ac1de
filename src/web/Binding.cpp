// The page's way into the core: one panel, worked through plain C functions that take and give
// numbers and NUL-terminated texts. Nothing here decides anything; each call forwards to the
// core and hands back what it says.
#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/Console.h"
#include "console/FileErrorsText.h"
#include "console/FileSession.h"
#include "console/KeptState.h"
#include "console/MemoryTable.h"
#include "console/MessageRows.h"
#include "console/PanelLamps.h"
#include "console/PanelTexts.h"
#include "console/PowerOnChoice.h"
#include "console/SwitchNames.h"
#include "grading/Check.h"
#include "layout/PanelLayout.h"
#include "processor/HistoryText.h"
#include "source/LineBreakpoints.h"
#include "source/LineTokens.h"
#include "source/Markers.h"
#include "source/RunLine.h"
#include "source/SaveQuestion.h"
#include "source/SourceText.h"
#include "web/JsonText.h"
#include "web/PageLayout.h"

namespace {

using torvex::console::Console;

Console& Panel() {
    static Console console;
    return console;
}

const std::array<torvex::console::PanelLamp, torvex::console::kPanelLamps>& Lamps() {
    static const auto lamps = torvex::console::PanelLamps(Panel().processor());
    return lamps;
}

// Counts the breakpoints' changes, for the Source pane's gutter.
class BreakpointChanges final : private torvex::BreakpointObserver {
public:
    explicit BreakpointChanges(const torvex::Breakpoints& set) : watch_(set.Watch(*this)) {}
    std::uint64_t Count() const { return count_; }

private:
    void BreakpointsChanged() override { ++count_; }

    torvex::Attachment<torvex::BreakpointObserver> watch_;
    std::uint64_t count_ = 0;
};

const BreakpointChanges& BreakpointVersion() {
    static const BreakpointChanges changes(Panel().processor().breakpoints);
    return changes;
}

const torvex::source::LineMap& LoadLines() {
    return Panel().files().LoadLines();
}

// The text a call hands back stays valid until the next call that hands back text.
const char* ReturnedText(std::string text) {
    static std::string held;
    held = std::move(text);
    return held.c_str();
}

// A window's column titles, as a JSON list.
const char* TitlesJson(std::span<const char* const> titles) {
    torvex::web::JsonText json;
    json.Open('[');
    for (const char* title : titles)
        json.String(title);
    json.Close(']');
    return ReturnedText(json.Text());
}

std::string_view Bytes(const char* data, int size) {
    return {data, static_cast<std::size_t>(size > 0 ? size : 0)};
}

// What a load did, for the page's boxes: the "File errors" box's text and whole report, whose
// source lines are shown a byte a character, as the desktop shows them.
const char* LoadJson(const torvex::console::Load& load) {
    torvex::web::JsonText json;
    json.Open('{');
    json.Key("file").Utf8(load.file);
    json.Key("first").Number(static_cast<long long>(load.first));
    json.Key("words").Number(static_cast<double>(load.words));
    json.Key("complaints").Number(static_cast<double>(load.complaints));
    json.Key("warnings").Number(static_cast<double>(load.warnings));
    json.Key("summary").Utf8(load.summary);
    json.Key("fileLine").Utf8(torvex::console::FileLine(load.file));
    // The report's bytes as the desktop shows them, and the closing line's file name as text.
    json.Key("fileErrors")
        .String(torvex::console::ReportBeforeClosing(load),
                load.closingLine.empty() ? std::string() : load.closingLine + '\n');
    json.Key("fileErrorsText").String(torvex::console::FileErrorsText(load.fileErrors));
    json.Close('}');
    return ReturnedText(json.Text());
}

// A load that failed inside the core (memory ran out on a huge line, say) is the page's to
// show, not to crash on: {"failure": the core's text}.
template <typename LoadCall>
const char* GuardedLoad(LoadCall load) {
    std::string failure;
    try {
        return LoadJson(load());
    } catch (const std::bad_alloc&) {
        failure = torvex::console::kLoadOutOfMemory;
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = torvex::console::kLoadFailed;
    }
    torvex::web::JsonText json;
    json.Open('{').Key("failure").Utf8(failure).Close('}');
    return ReturnedText(json.Text());
}

}  // namespace

extern "C" {

// The texts the desktop shows too (titles, captions, tool tips), as {name: text}.
EMSCRIPTEN_KEEPALIVE const char* tvx_texts() {
    torvex::web::JsonText json;
    json.Open('{');
    for (const torvex::console::NamedText& named : torvex::console::kPanelTexts)
        json.Key(named.name).String(named.text);
    json.Close('}');
    return ReturnedText(json.Text());
}

EMSCRIPTEN_KEEPALIVE const char* tvx_open(const char* name, const char* data, int size) {
    return GuardedLoad([&] { return Panel().Open(name, Bytes(data, size)); });
}

// A file of size bytes about to be opened or reloaded: the desktop's refusal, or "" to read it.
EMSCRIPTEN_KEEPALIVE const char* tvx_size_refusal(const char* name, double size) {
    return ReturnedText(Panel().files().SizeRefusal(name, static_cast<std::uint64_t>(size)));
}

// The line under a box's text that names the file it is about.
EMSCRIPTEN_KEEPALIVE const char* tvx_file_line(const char* name) {
    return ReturnedText(torvex::console::FileLine(name));
}

EMSCRIPTEN_KEEPALIVE const char* tvx_reload(const char* data, int size) {
    return GuardedLoad([&] { return Panel().Reload(Bytes(data, size)); });
}

// A Check: the case file's text, named name, run on the program as the last load left it:
// {error} for a case file that cannot be used, else {lines: [{text, failed, address}],
// summary}; {loads: 0} before any load. The panel's machine is untouched.
EMSCRIPTEN_KEEPALIVE const char* tvx_check(const char* name, const char* data, int size) {
    torvex::web::JsonText json;
    json.Open('{').Key("loads").Number(static_cast<double>(Panel().Loads()));
    if (Panel().Loads() > 0) {
        const torvex::grading::CheckResult check = torvex::grading::RunCheck(
            torvex::grading::ReadCaseText(Bytes(data, size), name, torvex::grading::CheckOptions()),
            Panel().assembler(), Panel().LastLoad());
        json.Key("error").Utf8(check.error).Key("lines").Open('[');
        for (const torvex::grading::CheckLine& line : check.lines) {
            const bool failed = line.outcome == torvex::grading::CaseOutcome::kFail ||
                                line.outcome == torvex::grading::CaseOutcome::kNoHalt;
            json.Open('{').Key("text").Utf8(line.text).Key("failed").Bool(failed);
            json.Key("address").Number(static_cast<long long>(line.address)).Close('}');
        }
        json.Close(']').Key("summary").Utf8(check.summary);
    }
    json.Close('}');
    return ReturnedText(json.Text());
}

// How many loads there have been, for the Checks pane to check again after each.
EMSCRIPTEN_KEEPALIVE double tvx_loads() {
    return static_cast<double>(Panel().Loads());
}

// The Source pane's Assemble: Reset Assembler, then its text from line 1, under its name.
EMSCRIPTEN_KEEPALIVE const char* tvx_assemble(const char* name, const char* data, int size) {
    return GuardedLoad([&] { return Panel().Assemble(name, Bytes(data, size)); });
}

// The Source pane. A file's bytes as the editor's text, with the form Save Source gives it
// back in: {text, lineEnd, byteOrderMark, utf8}; the text is bytes, UTF-8 where utf8 says so.
EMSCRIPTEN_KEEPALIVE const char* tvx_source_text(const char* data, int size) {
    const std::string_view content = Bytes(data, size);
    const torvex::source::SourceForm form = torvex::source::FormOf(content);
    torvex::web::JsonText json;
    json.Open('{').Key("text").String(torvex::source::EditorText(content));
    json.Key("lineEnd").String(std::string(form.lineEnd));
    json.Key("byteOrderMark").Bool(form.byteOrderMark).Key("utf8").Bool(form.utf8).Close('}');
    return ReturnedText(json.Text());
}

// The editor's text as a file's bytes, with the given line end and byte-order mark (1).
EMSCRIPTEN_KEEPALIVE const char* tvx_file_text(const char* lineEnd, int byteOrderMark,
                                               const char* data, int size) {
    torvex::source::SourceForm form;
    form.lineEnd = lineEnd;
    form.byteOrderMark = byteOrderMark != 0;
    return ReturnedText(torvex::source::FileText(Bytes(data, size), form));
}

// A line's tokens for its colours, as [start, length, part, ...] in bytes, parts numbered as
// source::TokenPart is.
EMSCRIPTEN_KEEPALIVE const char* tvx_line_tokens(const char* data, int size) {
    torvex::web::JsonText json;
    json.Open('[');
    for (const torvex::source::LineToken& token : torvex::source::LineTokens(Bytes(data, size))) {
        json.Number(static_cast<double>(token.start)).Number(static_cast<double>(token.length));
        json.Number(static_cast<long long>(token.part));
    }
    json.Close(']');
    return ReturnedText(json.Text());
}

// The last load's markers: [{line, kind, text}], kind 0 a complaint, 1 a warning, 2 a line
// that used a label a page report at another line is about.
EMSCRIPTEN_KEEPALIVE const char* tvx_markers() {
    torvex::console::Console& console = Panel();
    torvex::web::JsonText json;
    json.Open('[');
    for (const torvex::source::Marker& marker :
         torvex::source::MarkersOf(console.messages(), console.files().LoadMessages(), LoadLines(),
                                   console.processor().memory)) {
        json.Open('{').Key("line").Number(static_cast<long long>(marker.line));
        json.Key("kind").Number(static_cast<long long>(marker.kind));
        json.Key("text").String(marker.text).Close('}');
    }
    json.Close(']');
    return ReturnedText(json.Text());
}

// F8 and Shift+F8: the line of the next (or previous) marker from line; -1 for none.
EMSCRIPTEN_KEEPALIVE int tvx_next_marker_line(int line, int backwards) {
    torvex::console::Console& console = Panel();
    return torvex::source::NextMarkerLine(
        torvex::source::MarkersOf(console.messages(), console.files().LoadMessages(), LoadLines(),
                                  console.processor().memory),
        line, backwards != 0);
}

// The line of the last load the message at index stands at, for the Messages window's rows;
// 0 for none.
EMSCRIPTEN_KEEPALIVE int tvx_line_of_message(int index) {
    torvex::console::Console& console = Panel();
    return torvex::source::LineOfMessage(console.messages(), console.files().LoadMessages(),
                                         static_cast<std::size_t>(index < 0 ? 0 : index));
}

// Before the Source pane's unsaved edits would be replaced: "Save changes to NAME?".
EMSCRIPTEN_KEEPALIVE const char* tvx_save_changes_question(const char* name) {
    return ReturnedText(torvex::source::SaveChangesQuestion(name));
}

// The line being run (0 for none), and the status text that goes with it.
EMSCRIPTEN_KEEPALIVE int tvx_run_line() {
    return torvex::source::LineBeingRun(Panel().processor(), LoadLines()).line;
}

EMSCRIPTEN_KEEPALIVE const char* tvx_run_status() {
    return ReturnedText(torvex::source::LineBeingRun(Panel().processor(), LoadLines()).status);
}

// Breakpoints by line, in the memory window's one set: 0 when the line stored no word.
EMSCRIPTEN_KEEPALIVE int tvx_toggle_line_breakpoint(int line) {
    return torvex::source::ToggleLineBreakpoint(Panel().processor().breakpoints, LoadLines(), line)
               ? 1
               : 0;
}

EMSCRIPTEN_KEEPALIVE double tvx_breakpoints_version() {
    return static_cast<double>(BreakpointVersion().Count());
}

EMSCRIPTEN_KEEPALIVE const char* tvx_breakpoint_lines() {
    torvex::web::JsonText json;
    json.Open('[');
    for (int line : torvex::source::BreakpointLines(Panel().processor().breakpoints, LoadLines()))
        json.Number(static_cast<long long>(line));
    json.Close(']');
    return ReturnedText(json.Text());
}

EMSCRIPTEN_KEEPALIVE const char* tvx_message_titles() {
    return TitlesJson(torvex::console::kMessageTitles);
}

EMSCRIPTEN_KEEPALIVE const char* tvx_memory_titles() {
    return TitlesJson(torvex::console::kMemoryTitles);
}

EMSCRIPTEN_KEEPALIVE double tvx_messages_version() {
    return static_cast<double>(Panel().MessagesVersion());
}

// The messages, each as {kind, whole, cells, tip, address}.
EMSCRIPTEN_KEEPALIVE const char* tvx_messages() {
    const torvex::MessageList& list = Panel().messages();
    torvex::web::JsonText json;
    json.Open('[');
    for (std::size_t i = 0; i < list.Count(); ++i) {
        const torvex::console::MessageRow row = torvex::console::RowOf(list.At(i));
        json.Open('{').Key("kind").String(row.kind).Key("whole").Bool(row.whole);
        json.Key("cells").Open('[');
        for (const std::string& cell : row.cells) {
            if (row.whole && &cell != &row.cells.front())
                break;
            json.Utf8(cell);
        }
        json.Close(']').Key("tip").Utf8(row.toolTip);
        json.Key("address").Number(static_cast<long long>(row.address)).Close('}');
    }
    json.Close(']');
    return ReturnedText(json.Text());
}

EMSCRIPTEN_KEEPALIVE void tvx_clear_messages() {
    Panel().messages().Clear();
}

EMSCRIPTEN_KEEPALIVE int tvx_can_reload() {
    return Panel().files().CanReload() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tvx_reset_assembler() {
    Panel().files().ResetAssembler();
}

// Save: the name it saves under without asking, or "" when it asks as Save As does.
EMSCRIPTEN_KEEPALIVE const char* tvx_save_name() {
    return ReturnedText(Panel().files().CurrentFile());
}

EMSCRIPTEN_KEEPALIVE const char* tvx_save_as_proposal() {
    return ReturnedText(Panel().files().SaveAsProposal());
}

// Save As chose name: the image to download under it ("" saves nothing).
EMSCRIPTEN_KEEPALIVE const char* tvx_save_as(const char* name) {
    return ReturnedText(Panel().files().SaveAs(name));
}

EMSCRIPTEN_KEEPALIVE const char* tvx_image() {
    return ReturnedText(Panel().files().ImageText());
}

EMSCRIPTEN_KEEPALIVE double tvx_memory_version() {
    return static_cast<double>(Panel().memoryTable().Version());
}

// The memory window's 256 rows, as [address with its marks, {pc, ma, lc}: which marks stand
// there, word, labels, instruction, tool tip, breakpoint].
EMSCRIPTEN_KEEPALIVE const char* tvx_memory_rows() {
    torvex::web::JsonText json;
    json.Open('[');
    for (int address = 0; address < torvex::kMemorySize; ++address) {
        const torvex::console::MemoryRow row = Panel().memoryTable().Row(address);
        json.Open('[').String(row.addressCell).Open('{').Key("pc").Bool(row.atPc);
        json.Key("ma").Bool(row.atMa).Key("lc").Bool(row.atLc).Close('}').String(row.word);
        json.String(row.labels).String(row.instruction).String(row.toolTip);
        json.Number(static_cast<long long>(row.breakpoint)).Close(']');
    }
    json.Close(']');
    return ReturnedText(json.Text());
}

// The memory window's status line: [note, location counter, switches].
EMSCRIPTEN_KEEPALIVE const char* tvx_memory_status() {
    const torvex::console::MemoryTable& table = Panel().memoryTable();
    torvex::web::JsonText json;
    json.Open('[').String(table.Note()).String(table.LocationCounterText());
    json.String(torvex::console::MemoryTable::SwitchesText(Panel().SwitchRegister())).Close(']');
    return ReturnedText(json.Text());
}

EMSCRIPTEN_KEEPALIVE const char* tvx_layout() {
    return ReturnedText(torvex::web::PageLayoutJson(Panel()));
}

// The lamps' states, one byte each in the order of the layout's "lamps", refreshed by the call.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* tvx_lamps() {
    static std::array<std::uint8_t, torvex::console::kPanelLamps> states{};
    for (std::size_t i = 0; i < states.size(); ++i)
        states[i] = static_cast<std::uint8_t>(Lamps()[i].lamp->State());
    return states.data();
}

EMSCRIPTEN_KEEPALIVE const char* tvx_lamp_spoken_as(int index, int state) {
    return ReturnedText(
        torvex::console::SpokenName(Lamps().at(static_cast<std::size_t>(index)), state));
}

EMSCRIPTEN_KEEPALIVE int tvx_switch_state(int index) {
    return Panel().SwitchState(index);
}

EMSCRIPTEN_KEEPALIVE const char* tvx_switch_spoken(int index) {
    const int state = Panel().SwitchState(index);
    if (index < Console::kDataSwitches) {
        return ReturnedText(torvex::console::SpokenSwitch(
            torvex::console::DataSwitchName(index), torvex::layout::kDataSwitchPosition0,
            torvex::layout::kDataSwitchPosition1, state));
    }
    const torvex::layout::SwitchPlace& place = torvex::layout::kCommandSwitches.at(
        static_cast<std::size_t>(index - Console::kDataSwitches));
    return ReturnedText(
        torvex::console::SpokenSwitch(place.spokenName, place.position0, place.position1, state));
}

EMSCRIPTEN_KEEPALIVE void tvx_press(int index) {
    Panel().Press(index);
}

EMSCRIPTEN_KEEPALIVE void tvx_release(int index, int onSwitch) {
    Panel().Release(index, onSwitch != 0);
}

EMSCRIPTEN_KEEPALIVE int tvx_key(int key, int down, int autoRepeat, int modifier, int shift) {
    return Panel().Key(key, down != 0, autoRepeat != 0, modifier != 0, shift != 0) ? 1 : 0;
}

// The debugger: breakpoints and Run to Here at an address, stepping back, the history.
EMSCRIPTEN_KEEPALIVE void tvx_toggle_breakpoint(int address) {
    Panel().processor().breakpoints.Toggle(address);
}

EMSCRIPTEN_KEEPALIVE void tvx_clear_breakpoints() {
    Panel().processor().breakpoints.ClearAll();
}

EMSCRIPTEN_KEEPALIVE int tvx_has_breakpoints() {
    return Panel().processor().breakpoints.Empty() ? 0 : 1;
}

EMSCRIPTEN_KEEPALIVE void tvx_run_to_here(int address) {
    Panel().processor().RunToHere(address);
}

EMSCRIPTEN_KEEPALIVE int tvx_step_back(int instruction) {
    return Panel().StepBack(instruction != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int tvx_is_stopped() {
    return Panel().processor().IsStopped() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int tvx_can_step_back() {
    return Panel().processor().CanStepBack() ? 1 : 0;
}

// The newest count lines of the history, oldest first, and how far back one can step.
EMSCRIPTEN_KEEPALIVE const char* tvx_history(int count) {
    torvex::web::JsonText json;
    json.Open('{').Key("reach").String(torvex::HistoryReach(Panel().history()));
    json.Key("lines").Open('[');
    for (const std::string& line :
         torvex::HistoryLines(Panel().processor(), static_cast<std::size_t>(count > 0 ? count : 0)))
        json.String(line);
    json.Close(']').Close('}');
    return ReturnedText(json.Text());
}

EMSCRIPTEN_KEEPALIVE void tvx_release_keys() {
    Panel().ReleaseHeldKeys();
}

EMSCRIPTEN_KEEPALIVE int tvx_advance(double milliseconds) {
    return Panel().Advance(milliseconds);
}

// The power-on the page's address asks for with ?fill= and ?seed= (a size below 0: not given),
// by torvex's rule for --fill and --seed. "" when taken; else why it was refused, and the
// memory stays as the clock filled it.
EMSCRIPTEN_KEEPALIVE const char* tvx_power_on(const char* fill, int fillSize, const char* seed,
                                              int seedSize) {
    const auto given = [](const char* text, int size) {
        return size >= 0 ? std::optional<std::string_view>(Bytes(text, size)) : std::nullopt;
    };
    const torvex::console::PowerOnChoice choice = torvex::console::ChoosePowerOn(
        given(fill, fillSize), given(seed, seedSize), torvex::console::kAddressNames);
    if (!choice.refusal.empty())
        return ReturnedText(choice.refusal + "; " +
                            std::string(torvex::console::kFilledFromTheClock));
    if (choice.fill.zero || choice.fill.seed)
        Panel().processor().PowerOn(choice.fill);
    return ReturnedText({});
}

// The machine as text to keep, and the same read back (1), or refused with nothing changed (0).
EMSCRIPTEN_KEEPALIVE const char* tvx_kept_state() {
    return ReturnedText(torvex::console::WriteKeptState(Panel()));
}

EMSCRIPTEN_KEEPALIVE int tvx_restore_state(const char* text, int size) {
    return torvex::console::ReadKeptState(Bytes(text, size), Panel()) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int tvx_register(int which) {
    torvex::Processor& p = Panel().processor();
    const torvex::Register* registers[] = {&p.PC, &p.MA, &p.MB, &p.AC};
    return registers[which & 3]->GetValue();
}

EMSCRIPTEN_KEEPALIVE int tvx_major_state() {
    return Panel().processor().MajorState;
}

// The number of the last major state performed since power-on: a page can count the rate.
EMSCRIPTEN_KEEPALIVE double tvx_step_number() {
    return static_cast<double>(Panel().processor().LastStep().number);
}

}  // extern "C"
