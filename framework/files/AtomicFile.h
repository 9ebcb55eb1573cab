#pragma once

#include "CoreMessage.h"

#include <cstddef>
#include <functional>
#include <string>

// Writes a file whole or not at all: the bytes go to a temporary file beside the target, which is
// flushed to the disk (fsync), closed with a check and then renamed over the target. On any failure
// the temporary is removed and the target is as it was. A link is followed to the file it points at
// (the link stays a link) where the kernel would follow it for this process (not another user's link
// in a sticky world-writable folder); a dangling link, a loop of links, a target that exists but is
// no regular file (a folder, a FIFO, a device) and one this process may not write are refused. The
// new file keeps the replaced one's owner, group and mode, or the write is refused. The temporary is the
// target's name, cut at a character boundary to fit the file system's name limit, then ".tmp" and digits;
// those that an interrupted write left behind are removed at the next write of the same target. Standard C++
// and POSIX only, so that the computational cores may use it.
class AtomicFile {
public:
    enum class Failure {
        None,
        NotRegular, // the target exists and is no regular file
        ReadOnly,   // this process may not write the target (its effective ids, as the kernel decides), or
                    // nobody may
        DanglingLink,
        LinkLoop,
        ForeignLink, // a link of another user in a sticky world-writable folder, which the kernel does not
                     // follow
        Owner,       // the replaced file's owner, group or mode cannot be given to the new one
        Create,      // the temporary could not be made (the folder is missing or not writable)
        Write,       // writing, flushing or closing the temporary failed (a full disk)
        Rename,
    };
    struct Result {
        Failure failure = Failure::None;
        int error = 0; // errno of the failed call, 0 where none
        bool Ok() const { return failure == Failure::None; }
    };

    // Writes the file at the temporary's path (a library that writes only to a named file) and
    // gives 0, or the errno of its failure; the file it leaves there is then flushed and renamed.
    using Producer = std::function<int(const std::string& temporary)>;

    static Result Write(const std::string& path, const void* data, std::size_t size);
    static Result Write(const std::string& path, const Producer& produce);

    // The reason of a failure as a message in one line: "not a regular file", "No space left on device";
    // Describe gives its source text (English).
    static CoreMessage Problem(const Result& result);
    static std::string Describe(const Result& result);
};
