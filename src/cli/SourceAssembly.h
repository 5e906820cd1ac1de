// Assembling a whole source file as File > Open does, while noting what each line did:
// the reports with their line numbers and, for a listing, the words each line stored.
#pragma once

#include <string>
#include <vector>

#include "assembler/Assembler.h"
#include "fileio/SourceFile.h"

namespace torvex::cli {

struct Report {
    int line = 0;         // from 1
    std::string message;  // the text after ">" in the "File errors" box
    std::string source;   // the line it was made on
};

struct ListedLine {
    std::string source;
    std::vector<int> addresses;  // of the words it stored, in order
};

struct SourceAssembly {
    fileio::SourceRead read;
    std::vector<Report> reports;
    std::vector<ListedLine> lines;   // only when asked for
    std::vector<int> emptyOperands;  // pending entries recorded for an empty operand
    int lastStored = -1;             // the highest address stored, -1 for none
};

// Feeds every line of the file at path to the assembler.
SourceAssembly AssembleSource(Assembler& assembler, const std::string& path, bool keepLines);

}  // namespace torvex::cli
