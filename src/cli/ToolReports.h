// The results of --cases and --each for tools: CSV, one row for each file and case, and JUnit
// XML, one testsuite for each file and one testcase for each case.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "grading/CaseRun.h"
#include "grading/Options.h"

namespace torvex::cli {

// What grading found for one program.
struct ProgramResult {
    std::string name;   // its file, or its files separated by spaces
    std::string error;  // why a source could not be read; empty when all were
    std::uint64_t complaints = 0;
    std::uint64_t warnings = 0;  // counted only where they are reported
    // The complaints as standard error shows them (the first of many, then how many more),
    // for a report that shows them; empty otherwise.
    std::string complaintsText;
    std::vector<grading::CaseResult> cases;
};

class ToolReport {
public:
    virtual ~ToolReport() = default;
    virtual void Add(const ProgramResult& program) = 0;
    // The whole report, once every program is added.
    virtual std::string Finish() = 0;
};

std::unique_ptr<ToolReport> MakeToolReport(grading::ReportFormat format);

}  // namespace torvex::cli
