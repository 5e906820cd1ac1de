// Writes torvex-asm(1) to the file named on the command line; run by the build.
#include <fstream>
#include <iostream>

#include "cli/ManPage.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: torvex-asm-man OUTPUT\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << torvex::cli::ManPage();
    out.close();
    if (!out) {
        std::cerr << "torvex-asm-man: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
