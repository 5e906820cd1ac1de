#include "isa/StateNotes.h"

#include <array>
#include <vector>

namespace torvex {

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
    // The tests look at AC before RAR; with both, either one holding skips.
    const bool tests = (bits & 0x0C) != 0;
    if ((bits & 0x0C) == 0x0C) {
        parts.push_back("test AC=0 or AC>=200");
    } else if ((bits & 0x04) != 0) {
        parts.push_back("test AC>=200");
    } else if ((bits & 0x08) != 0) {
        parts.push_back("test AC=0");
    }
    if ((bits & 0x02) != 0)
        parts.push_back("rotate AC right");
    if ((bits & 0x01) != 0)
        parts.push_back("RUN off");
    if (tests)
        parts.push_back(skipped ? "skip: PC+1" : "no skip");
    return parts.empty() ? "nothing" : Join(parts);
}

}  // namespace

std::string_view MajorStateName(int state) {
    constexpr std::array<std::string_view, 3> kStates = {"FETCH", "DEFER", "EXECUTE"};
    return state >= 0 && state < 3 ? kStates[static_cast<std::size_t>(state)] : std::string_view{};
}

std::string_view FetchNote(int instruction) {
    if (((instruction & 0xFF) >> 5) > 5)
        return "MA<-PC, PC+1, MB<-M[MA]";
    return (instruction & 0x10) != 0 ? "MA<-PC, PC+1, MB<-M[MA], MB<-page+offset, indirect"
                                     : "MA<-PC, PC+1, MB<-M[MA], MB<-page+offset";
}

std::string_view DeferNote() {
    return "MA<-MB, MB<-M[MA]";
}

std::string ExecuteNote(int instruction, int operateBits, bool skipped) {
    switch ((instruction & 0xE0) >> 5) {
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
            return OperateNote(operateBits, skipped);
    }
}

}  // namespace torvex
