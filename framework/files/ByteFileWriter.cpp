/*
 * Hands the bytes to AtomicFile and turns its result into a message.
 */
#include "ByteFileWriter.h"

#include "AtomicFile.h"

CoreMessage ByteFileWriter::Write(const std::string& path, std::string_view bytes) {
    return AtomicFile::Problem(AtomicFile::Write(path, bytes.data(), bytes.size()));
}
