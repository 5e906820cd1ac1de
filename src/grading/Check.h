// A Check: the cases of a case file run on the program as the last load left it, for a
// front end that shows each case's line as torvex-asm prints it, and the summary. Nothing of
// the machine the panel shows is touched: each case runs on a copy.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assembler/Assembler.h"
#include "grading/CaseFile.h"
#include "grading/CaseRun.h"
#include "processor/MachineState.h"

namespace torvex::grading {

// The program as a load left it: the memory, the words the load stored, what it complained
// of, and the seed of the power-on before it (the seed of a case's --fill random that names
// none, so that the case starts from the memory the panel started from).
struct LoadedProgram {
    MachineState machine;
    StoredWords stored{};
    std::uint64_t complaints = 0;
    std::optional<std::uint64_t> seed;
};

struct CheckLine {
    std::string text;  // "PASS small", "FAIL answer: expect PROD (015) = 050, want 052", ...
    CaseOutcome outcome = CaseOutcome::kPass;
    int address = -1;  // the word the first failed expectation names; -1 for none
};

struct CheckResult {
    // "FILE:LINE: MESSAGE" or "FILE: REASON" for a case file that cannot be used; no case ran.
    std::string error;
    std::vector<CheckLine> lines;  // the complaints' count first when there are any
    std::string summary;           // "summary: 1 file, 5 cases: ...", without its line end
};

// The options a Check starts from, as torvex-asm --cases has them with nothing else given.
Options CheckOptions();

// Every case of read (an error there is the Check's) on program, labels from assembler.
CheckResult RunCheck(const CaseFileRead& read, const Assembler& assembler,
                     const LoadedProgram& program);

// The case file a source is checked against by itself: its name with .cases in place of its
// extension (loop.asm: loop.cases), or with .cases added when it has none.
std::string CaseFileBeside(const std::string& source);

}  // namespace torvex::grading
