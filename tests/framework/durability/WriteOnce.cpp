// Writes "whole" to the file named on the command line through AtomicFile, for the durability trace:
// with "bytes" (the default) from memory, with "producer" by a writer that only knows the temporary's
// name (as the workbook library does), through open/write/close so that the trace sees its calls.
#include "AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

int ProduceWhole(const std::string& temporary) {
    const int fd = open(temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const bool written = write(fd, "whole\n", 6) == 6;
    const int error = written ? 0 : (errno ? errno : EIO);
    return close(fd) == 0 ? error : errno;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 3)
        return 2;
    const bool producer = argc == 3 && std::strcmp(argv[2], "producer") == 0;
    const AtomicFile::Result result =
        producer ? AtomicFile::Write(argv[1], ProduceWhole) : AtomicFile::Write(argv[1], "whole\n", 6);
    if (!result.Ok())
        std::fprintf(stderr, "%s\n", AtomicFile::Describe(result).c_str());
    return result.Ok() ? 0 : 1;
}
