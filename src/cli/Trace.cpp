#include "cli/Trace.h"

#include <array>
#include <string_view>
#include <vector>

#include "isa/InstructionName.h"
#include "words/OctalText.h"

namespace torvex::cli {

namespace {

std::string Join(const std::vector<std::string_view>& parts) {
    std::string text;
    for (std::string_view part : parts) {
        if (!text.empty())
            text += ", ";
        text += part;
    }
    return text;
}

std::string_view FetchNote(int instruction) {
    if ((instruction >> 5) > 5)
        return "MA<-PC, PC+1, MB<-M[MA]";
    return (instruction & 0x10) != 0 ? "MA<-PC, PC+1, MB<-M[MA], MB<-page+offset, indirect"
                                     : "MA<-PC, PC+1, MB<-M[MA], MB<-page+offset";
}

std::string SkipNote(bool skipped) {
    return skipped ? "skip: PC+1" : "no skip";
}

std::string OperateNote(int bits, bool skipped) {
    std::vector<std::string_view> parts;
    if ((bits & 0x10) == 0) {
        constexpr std::array<std::string_view, 4> kSteps = {"AC<-0", "AC<-NOT AC", "rotate AC left",
                                                            "AC+1"};
        for (int i = 0; i < 4; ++i) {
            if ((bits & (8 >> i)) != 0)
                parts.push_back(kSteps[static_cast<std::size_t>(i)]);
        }
        return parts.empty() ? "nothing" : Join(parts);
    }
    // The skip test looks at AC before RAR; when both tests are given, SMA's decides.
    const bool tests = (bits & 0x0C) != 0;
    if ((bits & 0x04) != 0) {
        parts.push_back("test AC>=200");
    } else if ((bits & 0x08) != 0) {
        parts.push_back("test AC=0");
    }
    if ((bits & 0x02) != 0)
        parts.push_back("rotate AC right");
    if ((bits & 0x01) != 0)
        parts.push_back("RUN off");
    const std::string skip = SkipNote(skipped);
    if (tests)
        parts.push_back(skip);
    return parts.empty() ? "nothing" : Join(parts);
}

std::string ExecuteNote(const Processor& p, bool skipped) {
    switch ((p.InstructionRegister & 0xE0) >> 5) {
        case 0:
            return "MA<-MB, AC<-AC AND M[MA]";
        case 1:
            return "MA<-MB, AC<-AC+M[MA]";
        case 2:
            return skipped ? "MA<-MB, MB<-M[MA]+1, M[MA]<-MB, MB=0: PC+1"
                           : "MA<-MB, MB<-M[MA]+1, M[MA]<-MB";
        case 3:
            return "MA<-MB, MB<-AC, AC<-0, M[MA]<-MB";
        case 4:
            return "MA<-MB, MB<-PC, M[MA]<-MB, PC<-MA+1";
        case 5:
            return "MA<-MB, PC<-MA";
        case 6:
            return "no device answers: nothing";
        default:
            // The operate bits are those MB holds, which is the instruction word.
            return OperateNote(p.MB.GetValue(), skipped);
    }
}

void Pad(std::string& text, std::size_t width) {
    text.append(text.size() < width ? width - text.size() : 1, ' ');
}

}  // namespace

std::string RegisterText(const Processor& p) {
    return "PC=" + OctalText(p.PC.GetValue()) + " MA=" + OctalText(p.MA.GetValue()) +
           " MB=" + OctalText(p.MB.GetValue()) + " AC=" + OctalText(p.AC.GetValue());
}

std::string TraceLine(const Processor& p, std::int32_t state, int pcBefore) {
    constexpr std::array<std::string_view, 3> kStates = {"FETCH", "DEFER", "EXECUTE"};
    std::string line(kStates.at(static_cast<std::size_t>(state)));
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
            line += "MA<-MB, MB<-M[MA]";
            break;
        default:
            line += ExecuteNote(p, skipped);
            break;
    }
    return line;
}

}  // namespace torvex::cli
