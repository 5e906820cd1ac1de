// Reading a case file: one case a line, a name and then the options of that case, read by the
// same parser and table as the command line.
#pragma once

#include <string>
#include <vector>

#include "cli/Options.h"

namespace torvex::cli {

struct TestCase {
    std::string name;
    int line = 0;     // in the case file, from 1
    Options options;  // the command line's, with the case's own on top
};

struct CaseFileRead {
    std::vector<TestCase> cases;
    std::string error;  // "FILE:LINE: MESSAGE" or "FILE: REASON"; empty when every line is a case
    int line = 0;       // the line the error is about; 0 for the file as a whole
};

// Every case of the file, or the first reason it cannot be used; nothing runs before all of
// it has been read.
CaseFileRead ReadCaseFile(const std::string& path, const Options& base);

}  // namespace torvex::cli
