// Reading a case file: one case a line, a name and then the options of that case, read by the
// same parser and table as the command line.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "grading/Options.h"

namespace torvex::grading {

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

// The lines of a case file named name, one at a time, into its cases.
class CaseLines {
public:
    CaseLines(std::string name, const Options& base) : name_(std::move(name)), base_(base) {}

    void Line(std::string_view line);
    // The cases, or the first reason the file cannot be used; readError: why reading the file
    // stopped, empty when it was read whole.
    CaseFileRead Finish(const std::string& readError = {});

private:
    std::string name_;
    const Options& base_;
    CaseFileRead result_;
    std::unordered_map<std::string, int> named_;  // the line of each case's name
    int number_ = 0;
};

// Every case of the file, or the first reason it cannot be used; nothing runs before all of
// it has been read; - is standard input. On a machine with files only.
CaseFileRead ReadCaseFile(const std::string& path, const Options& base);

// The same for a case file already in memory (the browser's), named name in its messages.
CaseFileRead ReadCaseText(std::string_view text, const std::string& name, const Options& base);

}  // namespace torvex::grading
