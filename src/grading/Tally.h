// What grading found, counted: files, cases by outcome, and points, as the summary says it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "grading/CaseRun.h"

namespace torvex::grading {

// "2 complaints", "1 complaint, 3 warnings", "no complaints".
std::string CountsText(std::uint64_t complaints, std::uint64_t warnings);

struct Tally {
    std::size_t files = 0, notRead = 0, withComplaints = 0;
    std::size_t cases = 0, passed = 0, failed = 0, notHalted = 0, notRun = 0;
    std::uint64_t points = 0, maxPoints = 0;
    bool pointsGiven = false;  // a case is worth other than 1: the summary tells the points

    // One program's cases; notRead: its source could not be read.
    void Add(std::span<const CaseResult> results, bool notRead, bool complained);

    // "summary: 6 files, 18 cases: 9 passed, 3 failed, 3 did not halt, 3 not run; 9 of 18
    // points; 1 file with complaints, 1 file not read", and a line end.
    std::string Text() const;
};

}  // namespace torvex::grading
