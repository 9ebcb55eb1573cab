/*
 * Maps errno values to messages through one switch. Listed values give a pattern under a context,
 * which the interface can look up in its catalogues; the rest fall to the C library's own wording.
 * No state is kept, and errno itself is not read, so the caller passes in the value it saved.
 */
#include "SystemError.h"

#include <cerrno>
#include <cstring>

namespace {
// Must equal the context written in the macros below: LAB_TRANSLATE_NOOP drops its first argument
// when it expands, so this constant is what carries the context at run time.
constexpr const char* kContext = "SystemError";
} // namespace

CoreMessage SystemError::Message(int error) {
    switch (error) {
    case ENOENT:
        return {kContext, LAB_TRANSLATE_NOOP("SystemError", "No such file or directory")};
    case EACCES:
        return {kContext, LAB_TRANSLATE_NOOP("SystemError", "Permission denied")};
    case EPERM:
        return {kContext, LAB_TRANSLATE_NOOP("SystemError", "Operation not permitted")};
    case ENOSPC:
        return {kContext, LAB_TRANSLATE_NOOP("SystemError", "No space left on device")};
    case EDQUOT:
        return {kContext, LAB_TRANSLATE_NOOP("SystemError", "Disk quota exceeded")};
    case EROFS:
        return {kContext, LAB_TRANSLATE_NOOP("SystemError", "Read-only file system")};
    case EISDIR:
        return {kContext, LAB_TRANSLATE_NOOP("SystemError", "Is a directory")};
    case ENOTDIR:
        return {kContext, LAB_TRANSLATE_NOOP("SystemError", "Not a directory")};
    case ENAMETOOLONG:
        return {kContext, LAB_TRANSLATE_NOOP("SystemError", "File name too long")};
    case ELOOP:
        return {kContext, LAB_TRANSLATE_NOOP("SystemError", "Too many levels of symbolic links")};
    case EIO:
        return {kContext, LAB_TRANSLATE_NOOP("SystemError", "Input/output error")};
    case EFBIG:
        return {kContext, LAB_TRANSLATE_NOOP("SystemError", "File too large")};
    case EPIPE:
        return {kContext, LAB_TRANSLATE_NOOP("SystemError", "Broken pipe")};
    case ENOMEM:
        return {kContext, LAB_TRANSLATE_NOOP("SystemError", "Cannot allocate memory")};
    case EMFILE:
        return {kContext, LAB_TRANSLATE_NOOP("SystemError", "Too many open files")};
    // Verbatim sets no context, so this text is shown as it is, and it copies strerror's buffer
    // into a string.
    default:
        return CoreMessage::Verbatim(std::strerror(error));
    }
}
