#include "AtomicFile.h"

#include "SystemError.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Failure = AtomicFile::Failure;
using Result = AtomicFile::Result;

// The catalogue context of this file's messages (LAB_TRANSLATE_NOOP names it again for lupdate).
constexpr const char* kContext = "AtomicFile";

constexpr std::size_t kSuffixBytes = 14; // ".tmp" and up to ten digits of an unsigned number

Result Failed(Failure failure, int error = errno) {
    return {failure, error};
}

// The target as a folder and a name within it; the name also when the path has no folder.
struct Place {
    std::string folder;
    std::string name;
};

Place Split(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The longest start of name within maxBytes that does not cut a UTF-8 character.
std::string Prefix(const std::string& name, std::size_t maxBytes) {
    const std::size_t limit = maxBytes > kSuffixBytes ? maxBytes - kSuffixBytes : 1;
    std::size_t cut = std::min(name.size(), limit);
    while (cut > 0 && cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut);
}

constexpr int kMaxLinks = 40; // links followed in a row before it is taken for a loop, as the kernel does

// The kernel's rule for links in a sticky world-writable folder (/tmp): such a link is followed only by
// its owner, or when it belongs to the folder's owner; another user's link there is a trap.
bool MayFollow(const std::string& folder, const struct stat& link) {
    struct stat place;
    if (stat(folder.c_str(), &place) != 0)
        return false;
    const bool shared = (place.st_mode & S_ISVTX) && (place.st_mode & S_IWOTH);
    return !shared || link.st_uid == geteuid() || link.st_uid == place.st_uid;
}

// Follows links at path one by one to the file they name; the target's status, when it exists, goes
// to existing. Replacing goes through the folder, so the file itself must be one that this process
// may write (faccessat with the effective ids, as the kernel decides for an open) and not one that
// nobody may write.
Result Resolve(const std::string& path, std::string& target, struct stat& existing, bool& exists) {
    target = path;
    exists = false;
    struct stat own;
    for (int links = 0;; ++links) {
        if (lstat(target.c_str(), &own) != 0) {
            if (links > 0 && errno == ENOENT)
                return Failed(Failure::DanglingLink);
            return {}; // a new file, or a folder that cannot be searched: creating the temporary says so
        }
        if (!S_ISLNK(own.st_mode))
            break;
        if (links == kMaxLinks)
            return Failed(Failure::LinkLoop, ELOOP);
        const std::string folder = Split(target).folder;
        if (!MayFollow(folder, own))
            return Failed(Failure::ForeignLink, 0);
        std::string next(std::size_t(PATH_MAX), '\0');
        const ssize_t length = readlink(target.c_str(), next.data(), next.size());
        if (length < 0 || std::size_t(length) >= next.size())
            return Failed(Failure::Create, length < 0 ? errno : ENAMETOOLONG);
        next.resize(std::size_t(length));
        target = next.front() == '/' ? next : folder + "/" + next;
    }
    exists = true;
    existing = own;
    if (!S_ISREG(own.st_mode))
        return Failed(Failure::NotRegular, 0);
    // A file without any write permission is write-protected even for the superuser, as rm calls it.
    if ((own.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return Failed(Failure::ReadOnly, 0);
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return Failed(errno == EACCES || errno == EROFS ? Failure::ReadOnly : Failure::Create);
    return {};
}

// The temporary takes the replaced file's owner, group and mode; false when this process may not
// give it them (another user's file), errno telling why.
bool TakeOver(int fd, const struct stat& existing) {
    struct stat made;
    if (fstat(fd, &made) != 0)
        return false;
    if ((made.st_uid != existing.st_uid || made.st_gid != existing.st_gid) &&
        fchown(fd, made.st_uid != existing.st_uid ? existing.st_uid : uid_t(-1),
               made.st_gid != existing.st_gid ? existing.st_gid : gid_t(-1)) != 0)
        return false;
    return fchmod(fd, existing.st_mode & 07777) == 0; // after fchown, which clears the set-id bits
}

std::size_t NameLimit(const std::string& folder) {
    const long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? std::size_t(limit) : NAME_MAX;
}

std::string TemporaryName(const std::string& name, unsigned number, std::size_t maxBytes) {
    return Prefix(name, maxBytes) + ".tmp" + std::to_string(number);
}

bool IsTemporaryOf(const std::string& entry, const std::string& name, std::size_t maxBytes) {
    const std::string start = Prefix(name, maxBytes) + ".tmp";
    if (entry.size() <= start.size() || entry.size() > start.size() + 10 ||
        entry.compare(0, start.size(), start))
        return false;
    return entry.find_first_not_of("0123456789", start.size()) == std::string::npos;
}

// Removes the temporaries that an interrupted write of this target left in its folder.
void RemoveStale(const Place& place, std::size_t maxBytes) {
    DIR* folder = opendir(place.folder.c_str());
    if (!folder)
        return;
    while (const dirent* entry = readdir(folder)) {
        if (!IsTemporaryOf(entry->d_name, place.name, maxBytes))
            continue;
        const std::string path = place.folder + "/" + entry->d_name;
        struct stat status;
        if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
            unlink(path.c_str());
    }
    closedir(folder);
}

int CreateTemporary(const Place& place, std::size_t maxBytes, std::string& temporary) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = place.folder + "/" + TemporaryName(place.name, random(), maxBytes);
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool WriteAll(int fd, const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        bytes += written;
        size -= std::size_t(written);
    }
    return true;
}

// A file system that cannot sync (EINVAL, ENOTSUP) still has the bytes that write() took.
bool Sync(int fd) {
    return fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
}

// The bytes into the open temporary, on the disk, and the temporary closed; errno on failure.
bool Fill(int fd, const void* data, std::size_t size) {
    const bool written = WriteAll(fd, data, size) && Sync(fd);
    const int error = errno;
    const bool closed = close(fd) == 0;
    if (!written)
        errno = error;
    return written && closed;
}

// The rename itself is on the disk once the folder is.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

} // namespace

namespace {

// Fills the open temporary (and closes it) or leaves errno; the producer's form closes the
// descriptor, lets the producer write the file at the temporary's path, then flushes that to the disk.
using Filler = std::function<bool(int fd, const std::string& temporary)>;

Result Commit(const std::string& path, const Filler& fill) {
    if (path.empty())
        return Failed(Failure::Create, ENOENT);
    std::string target;
    struct stat existing {};
    bool exists = false;
    if (const Result resolved = Resolve(path, target, existing, exists); !resolved.Ok())
        return resolved;
    const Place place = Split(target);
    const std::size_t maxBytes = NameLimit(place.folder);
    RemoveStale(place, maxBytes);
    std::string temporary;
    const int fd = CreateTemporary(place, maxBytes, temporary);
    if (fd < 0)
        return Failed(Failure::Create);
    // A file replaced keeps whose it is and who may read and write it, or is not replaced.
    if (exists && !TakeOver(fd, existing)) {
        const Result failed = Failed(Failure::Owner);
        close(fd);
        unlink(temporary.c_str());
        return failed;
    }
    if (!fill(fd, temporary)) {
        const Result failed = Failed(Failure::Write);
        unlink(temporary.c_str());
        return failed;
    }
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        const Result failed = Failed(Failure::Rename);
        unlink(temporary.c_str());
        return failed;
    }
    SyncFolder(place.folder);
    return {};
}

// The file the producer wrote at path, on the disk.
bool SyncPath(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = Sync(fd);
    const int error = errno;
    close(fd);
    if (!synced)
        errno = error;
    return synced;
}

} // namespace

AtomicFile::Result AtomicFile::Write(const std::string& path, const void* data, std::size_t size) {
    return Commit(path, [&](int fd, const std::string&) { return Fill(fd, data, size); });
}

AtomicFile::Result AtomicFile::Write(const std::string& path, const Producer& produce) {
    return Commit(path, [&](int fd, const std::string& temporary) {
        if (close(fd) != 0)
            return false;
        if (const int error = produce(temporary); error != 0) {
            errno = error;
            return false;
        }
        return SyncPath(temporary);
    });
}

CoreMessage AtomicFile::Problem(const Result& result) {
    // The C library's word for a failed call, or a general one where no call set errno.
    const auto reason = [&result](const char* general) {
        return result.error != 0 ? SystemError::Message(result.error) : CoreMessage(kContext, general);
    };
    switch (result.failure) {
    case Failure::None:
        return {};
    case Failure::NotRegular:
        return {kContext, LAB_TRANSLATE_NOOP("AtomicFile", "not a regular file")};
    case Failure::ReadOnly:
        return {kContext, LAB_TRANSLATE_NOOP("AtomicFile", "the file is write-protected")};
    case Failure::DanglingLink:
        return {kContext, LAB_TRANSLATE_NOOP("AtomicFile", "a link to a file that does not exist")};
    case Failure::LinkLoop:
        return {kContext, LAB_TRANSLATE_NOOP("AtomicFile", "a loop of links")};
    case Failure::ForeignLink:
        return {kContext,
                LAB_TRANSLATE_NOOP("AtomicFile", "a link of another user in a folder shared by all")};
    case Failure::Owner:
        return {kContext,
                LAB_TRANSLATE_NOOP("AtomicFile", "the file's owner and group cannot be kept (%1)"),
                {reason(LAB_TRANSLATE_NOOP("AtomicFile", "write error"))}};
    default:
        return reason(LAB_TRANSLATE_NOOP("AtomicFile", "write error"));
    }
}

std::string AtomicFile::Describe(const Result& result) {
    return Problem(result).Text();
}
