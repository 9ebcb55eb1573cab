#pragma once

#include "CoreMessage.h"

#include <cstddef>
#include <string>

// Reads a whole file that every program reads the same way: a regular file (a link is followed) of at
// most `limit` bytes, opened without waiting (a FIFO or a device is refused before anything is read),
// its size checked on the open file and once more while reading, so a file that grows is refused too.
// Standard C++ and POSIX only, so that the computational cores may use it.
class BoundedFile {
public:
    enum class Failure {
        None,
        Open,       // errno says why (missing, not permitted)
        Folder,     // the path names a folder
        NotRegular, // a FIFO, a socket or a device
        TooLarge,   // longer than the limit
        Read,       // reading failed; errno says why
    };
    struct Result {
        Failure failure = Failure::None;
        int error = 0; // errno of the failed call, 0 where none
        bool Ok() const { return failure == Failure::None; }
    };

    static Result Read(const std::string& path, std::size_t limit, std::string& bytes);

    // The reason of a failure as a message in one line: "not a regular file", "longer than 4096 bytes";
    // Describe gives its source text (English).
    static CoreMessage Problem(const Result& result, std::size_t limit);
    static std::string Describe(const Result& result, std::size_t limit);
};
