// Writes "whole" to the file named on the command line through AtomicFile, for the durability trace.
#include "AtomicFile.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2)
        return 2;
    const AtomicFile::Result result = AtomicFile::Write(argv[1], "whole\n", 6);
    if (!result.Ok())
        std::fprintf(stderr, "%s\n", AtomicFile::Describe(result).c_str());
    return result.Ok() ? 0 : 1;
}
