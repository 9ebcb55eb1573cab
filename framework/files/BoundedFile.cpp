/*
 * Reads a whole regular file into memory, but never accepts more than the given limit. The size is
 * checked once from the file's status and again while reading, because the file may grow in
 * between. A failure leaves the caller's string empty and returns a kind with an errno, which
 * Problem turns into a message.
 */
#include "BoundedFile.h"

#include "SystemError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Failure = BoundedFile::Failure;

constexpr std::size_t kChunk = std::size_t(1) << 16; // bytes read at a time beyond the size the file had

// Closes the file on every return path. The result is built before this destructor runs, so close
// cannot change the errno it carries.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0)
            close(fd);
    }
};

} // namespace

BoundedFile::Result BoundedFile::Read(const std::string& path, std::size_t limit, std::string& bytes) {
    bytes.clear();
    // O_NONBLOCK: opening a FIFO without a writer returns at once instead of waiting for one.
    Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0)
        return {errno == EISDIR ? Failure::Folder : Failure::Open, errno};
    struct stat status;
    if (fstat(file.fd, &status) != 0)
        return {Failure::Read, errno};
    // Opening a folder for reading normally succeeds, so EISDIR above does not catch it.
    if (S_ISDIR(status.st_mode))
        return {Failure::Folder, 0};
    if (!S_ISREG(status.st_mode))
        return {Failure::NotRegular, 0};
    // The sign is tested first, since a negative size would turn into a huge number in the cast.
    if (status.st_size < 0 || static_cast<unsigned long long>(status.st_size) > limit)
        return {Failure::TooLarge, 0};
    bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t got = 0;
    for (;;) {
        // A full buffer must grow before the next read, as a read of 0 bytes would look like the
        // end of the file. With limit 10 and a file of 10 bytes, the buffer becomes 11: reading
        // nothing more ends the loop, while an 11th byte fills it and gives TooLarge on the next
        // pass.
        if (got == bytes.size()) { // one byte beyond what is expected tells a file that grew
            if (bytes.size() > limit)
                return bytes.clear(), Result{Failure::TooLarge, 0};
            bytes.resize(std::min(limit + 1, got + kChunk));
        }
        const ssize_t n = read(file.fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return bytes.clear(), Result{Failure::Read, errno};
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    // Drops the unread tail of the buffer. A file that shrank from 100 bytes to 60 meanwhile is
    // returned as its 60 bytes, without a failure.
    bytes.resize(got);
    return {};
}

// The result does not carry the limit, so pass the one that was given to Read, or the message
// names a wrong number.
CoreMessage BoundedFile::Problem(const Result& result, std::size_t limit) {
    constexpr const char* kContext = "BoundedFile";
    switch (result.failure) {
    case Failure::None:
        return {};
    case Failure::Folder:
        return {kContext, LAB_TRANSLATE_NOOP("BoundedFile", "a folder, not a file")};
    case Failure::NotRegular:
        return {kContext, LAB_TRANSLATE_NOOP("BoundedFile", "not a regular file")};
    case Failure::TooLarge:
        return {kContext,
                LAB_TRANSLATE_NOOP("BoundedFile", "longer than %1 bytes"),
                {CoreMessage::Verbatim(std::to_string(limit))}};
    default:
        return result.error != 0 ? SystemError::Message(result.error)
                                 : CoreMessage(kContext, LAB_TRANSLATE_NOOP("BoundedFile", "read error"));
    }
}

std::string BoundedFile::Describe(const Result& result, std::size_t limit) {
    return Problem(result, limit).Text();
}
