/*
 * Keeps running totals over the graded programs and words them as one summary line. Add is called
 * once per program and only accumulates, so Text can be asked for at any point and leaves the
 * totals as they are.
 */
#include "grading/Tally.h"

#include <string_view>

namespace torvex::grading {

namespace {

std::string Plural(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

// Zero warnings go unmentioned but zero complaints are stated: 0 and 2 give "no complaints, 2
// warnings".
std::string CountsText(std::uint64_t complaints, std::uint64_t warnings) {
    std::string text = complaints == 0   ? "no complaints"
                       : complaints == 1 ? "1 complaint"
                                         : std::to_string(complaints) + " complaints";
    if (warnings > 0)
        text += ", " + std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings");
    return text;
}

void Tally::Add(std::span<const CaseResult> results, bool wasNotRead, bool complained) {
    // Counted whatever results holds, so a program without cases still counts as a file.
    ++files;
    notRead += wasNotRead ? 1u : 0u;
    withComplaints += complained ? 1u : 0u;
    for (const CaseResult& result : results) {
        ++cases;
        points += result.Earned();
        // Grows whatever the outcome, so a case that was not run still raises the total that
        // points are measured against.
        maxPoints += result.points;
        // Once set it stays set: cases worth 1, 3 and 1 leave it true, with maxPoints 5. A case
        // worth 0 sets it too.
        pointsGiven |= result.points != 1;
        switch (result.outcome) {
            case CaseOutcome::kPass:
                ++passed;
                break;
            case CaseOutcome::kFail:
                ++failed;
                break;
            case CaseOutcome::kNoHalt:
                ++notHalted;
                break;
            case CaseOutcome::kError:
                ++notRun;
                break;
        }
    }
}

std::string Tally::Text() const {
    std::string text = "summary: " + Plural(files, "file", "files") + ", " +
                       Plural(cases, "case", "cases") + ": " + std::to_string(passed) +
                       " passed, " + std::to_string(failed) + " failed, " +
                       std::to_string(notHalted) + " did not halt";
    // Left out at zero; the three counts before it then add up to cases.
    if (notRun > 0)
        text += ", " + std::to_string(notRun) + " not run";
    if (pointsGiven)
        text += "; " + std::to_string(points) + " of " + std::to_string(maxPoints) + " points";
    text += "; " + Plural(withComplaints, "file", "files") + " with complaints";
    if (notRead > 0)
        text += ", " + Plural(notRead, "file", "files") + " not read";
    return text + "\n";
}

}  // namespace torvex::grading
