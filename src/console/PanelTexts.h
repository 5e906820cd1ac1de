// The texts both front ends show beside the machine's own and the messages': the titles of the
// windows and boxes, and the captions and tool tips of the memory and messages windows. Each
// is written once here; the desktop takes it by its constant, the page by its name across the
// binding.
#pragma once

#include <array>
#include <string_view>

#include "console/FileErrorsText.h"
#include "console/FileSession.h"
#include "words/Application.h"

namespace torvex::console {

constexpr std::string_view kMemoryWindowTitle = "Torvex Memory";
constexpr std::string_view kMessagesWindowTitle = "Torvex Messages";
constexpr std::string_view kHistoryWindowTitle = "Torvex History";
constexpr std::string_view kFollowPc = "Follow PC";
constexpr std::string_view kFollowPcTip = "Keep the word at PC in view";
constexpr std::string_view kClearBreakpoints = "Clear Breakpoints";
constexpr std::string_view kClearBreakpointsTip =
    "Remove every breakpoint; F9 sets or removes the selected word's";
constexpr std::string_view kToggleBreakpointTip = "Set or remove a breakpoint at the selected word";
constexpr std::string_view kRunToHere = "Run to Here";
constexpr std::string_view kRunToHereTip = "RUN, stopping before the selected word is fetched";
constexpr std::string_view kClearMessages = "Clear";
constexpr std::string_view kClearMessagesTip = "Forget the messages listed so far";
constexpr std::string_view kSourceWindowTitle = "Torvex Source";
constexpr std::string_view kUntitledSource = "untitled.asm";
constexpr std::string_view kNewSource = "New Source";
constexpr std::string_view kAssemble = "Assemble";
// Each front end adds its own key.
constexpr std::string_view kAssembleTip =
    "Reset Assembler and assemble this text from line 1, as Reload does";
constexpr std::string_view kChecksWindowTitle = "Torvex Checks";
constexpr std::string_view kCheckTitle = "Check Against Cases";  // the case file's dialog
constexpr std::string_view kCopyChecks = "Copy";
constexpr std::string_view kCopyChecksTip = "Copy the lines as torvex-asm prints them";
constexpr std::string_view kNoLoadYet = "Open or assemble a program to check it";

struct NamedText {
    std::string_view name;
    std::string_view text;
};

// Sized by its entries, so that an entry added can never leave an empty one behind.
constexpr auto kPanelTexts = std::to_array<NamedText>({
    {"application", kApplicationTitle},
    {"fileErrors", kFileErrorsTitle},
    {"open", kOpenTitle},
    {"save", kSaveTitle},
    {"memoryWindow", kMemoryWindowTitle},
    {"messagesWindow", kMessagesWindowTitle},
    {"historyWindow", kHistoryWindowTitle},
    {"followPc", kFollowPc},
    {"followPcTip", kFollowPcTip},
    {"clearBreakpoints", kClearBreakpoints},
    {"clearBreakpointsTip", kClearBreakpointsTip},
    {"toggleBreakpointTip", kToggleBreakpointTip},
    {"runToHere", kRunToHere},
    {"runToHereTip", kRunToHereTip},
    {"clearMessages", kClearMessages},
    {"clearMessagesTip", kClearMessagesTip},
    {"sourceWindow", kSourceWindowTitle},
    {"untitledSource", kUntitledSource},
    {"newSource", kNewSource},
    {"assemble", kAssemble},
    {"assembleTip", kAssembleTip},
    {"checksWindow", kChecksWindowTitle},
    {"check", kCheckTitle},
    {"copyChecks", kCopyChecks},
    {"copyChecksTip", kCopyChecksTip},
    {"noLoadYet", kNoLoadYet},
});

// The text of that name in kPanelTexts; empty for a name it does not hold.
std::string_view PanelText(std::string_view name);

}  // namespace torvex::console
