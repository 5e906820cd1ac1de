#include "cli/Trace.h"

#include <string_view>

#include "isa/InstructionName.h"
#include "isa/StateNotes.h"
#include "words/OctalText.h"

namespace torvex::cli {

namespace {

void Pad(std::string& text, std::size_t width) {
    text.append(text.size() < width ? width - text.size() : 1, ' ');
}

}  // namespace

std::string RegisterText(const Processor& p) {
    return "PC=" + OctalText(p.PC.GetValue()) + " MA=" + OctalText(p.MA.GetValue()) +
           " MB=" + OctalText(p.MB.GetValue()) + " AC=" + OctalText(p.AC.GetValue());
}

std::string TraceLine(const Processor& p, std::int32_t state, int pcBefore) {
    std::string line(MajorStateName(state));
    Pad(line, 8);
    line += InstructionName(p.InstructionRegister);
    Pad(line, 16);
    line += RegisterText(p);
    line += "  ";
    const bool skipped = p.PC.GetValue() == ((pcBefore + 1) & 0xFF);
    switch (state) {
        case kFetch:
            line += FetchNote(p.InstructionRegister);
            break;
        case kDefer:
            line += DeferNote();
            break;
        default:
            // The operate bits are those MB holds, which is the instruction word.
            line += ExecuteNote(p.InstructionRegister, p.MB.GetValue(), skipped);
            break;
    }
    return line;
}

}  // namespace torvex::cli
