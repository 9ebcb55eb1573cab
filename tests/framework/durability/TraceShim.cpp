// Preloaded into a program, it writes each file-system call that decides durability to the file named
// by LAB_TRACE, one line each: "open FD PATH", "write FD", "fsync FD", "close FD", "rename FROM TO".
// The calls themselves go on to the C library unchanged.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// RTLD_NEXT looks the name up in the libraries after this one, so a wrapper reaches the C
// library's function and not itself.
template <class Function> Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The file is opened once, on the first traced call, and for appending, so that earlier lines
// stay. Without LAB_TRACE, or when the file can't be opened, out stays null and tracing is
// silently off.
void Trace(const char* format, ...) {
    static FILE* out = [] {
        const char* path = std::getenv("LAB_TRACE");
        return path ? std::fopen(path, "a") : nullptr;
    }();
    if (!out)
        return;
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(out, format, arguments);
    va_end(arguments);
    std::fputc('\n', out);
    // Flushed line by line, so that a program that ends abruptly still leaves its calls in the
    // trace.
    std::fflush(out);
}

// The caller passes a mode only with O_CREAT or O_TMPFILE; reading one otherwise is undefined.
// O_TMPFILE has several bits, shared in part with O_DIRECTORY, hence the comparison with the whole
// mask.
mode_t ModeOf(int flags, va_list arguments) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

int TracedOpen(const char* name, int directory, const char* path, int flags, mode_t mode) {
    using OpenAt = int (*)(int, const char*, int, ...);
    static const auto next = Next<OpenAt>("openat");
    const int fd = next(directory, path, flags, mode);
    // A failed open leaves no line. The path is written as the caller gave it, not resolved
    // against the directory.
    if (fd >= 0)
        Trace("open %d %s", fd, path);
    (void)name;
    return fd;
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    // AT_FDCWD gives openat the meaning of a plain open: relative paths start at the working
    // directory.
    return TracedOpen("open", AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return TracedOpen("open64", AT_FDCWD, path, flags, mode);
}

int openat(int directory, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return TracedOpen("openat", directory, path, flags, mode);
}

int openat64(int directory, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return TracedOpen("openat64", directory, path, flags, mode);
}

ssize_t write(int fd, const void* data, size_t size) {
    static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    const ssize_t written = next(fd, data, size);
    // Written for failed and short writes too; the line carries no byte count.
    Trace("write %d", fd);
    return written;
}

int fsync(int fd) {
    static const auto next = Next<int (*)(int)>("fsync");
    Trace("fsync %d", fd);
    return next(fd);
}

int fdatasync(int fd) {
    static const auto next = Next<int (*)(int)>("fdatasync");
    // Traced as "fsync", so a reader of the trace can't tell the two apart.
    Trace("fsync %d", fd);
    return next(fd);
}

int close(int fd) {
    static const auto next = Next<int (*)(int)>("close");
    // Traced before the call, while the number is still this file's; once closed, another thread's
    // open may get it.
    Trace("close %d", fd);
    return next(fd);
}

int rename(const char* from, const char* to) {
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    const int result = next(from, to);
    // Only a rename that took place is traced.
    if (result == 0)
        Trace("rename %s %s", from, to);
    return result;
}

int renameat(int fromDirectory, const char* from, int toDirectory, const char* to) {
    static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
    const int result = next(fromDirectory, from, toDirectory, to);
    if (result == 0)
        Trace("rename %s %s", from, to);
    return result;
}

} // extern "C"
