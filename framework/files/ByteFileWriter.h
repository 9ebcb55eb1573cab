#pragma once

#include "CoreMessage.h"

#include <string>
#include <string_view>

// Writes bytes made elsewhere (a picture, a report, a table, a journal) to the file at path (its name's
// bytes) whole or not at all, by AtomicFile: an empty message, or the reason of the failure in one line.
class ByteFileWriter {
public:
    static CoreMessage Write(const std::string& path, std::string_view bytes);
};
