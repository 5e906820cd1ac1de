/*
 * Formats the processor's registers, and its last major step with them, as one line of text in
 * fixed columns.
 */
#include "cli/Trace.h"

#include <string_view>

#include "isa/InstructionName.h"
#include "isa/StateNotes.h"
#include "processor/MajorStep.h"
#include "words/OctalText.h"

namespace torvex::cli {

namespace {

// Adds at least one space even when the text already fills the column: FETCH padded to 8 gets
// three, an eight-letter word gets one.
void Pad(std::string& text, std::size_t width) {
    text.append(text.size() < width ? width - text.size() : 1, ' ');
}

}  // namespace

std::string RegisterText(const Processor& p) {
    return "PC=" + OctalText(p.PC.GetValue()) + " MA=" + OctalText(p.MA.GetValue()) +
           " MB=" + OctalText(p.MB.GetValue()) + " AC=" + OctalText(p.AC.GetValue());
}

std::string TraceLine(const Processor& p) {
    const MajorStep& step = p.LastStep();
    std::string line(MajorStateName(step.state));
    Pad(line, 8);
    line += InstructionName(step.instruction);
    Pad(line, 16);
    line += RegisterText(p);
    line += "  ";
    line += StepNote(step);
    return line;
}

}  // namespace torvex::cli
