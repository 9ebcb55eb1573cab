#pragma once

#include "CoreMessage.h"

#include <cstdint>
#include <string>
#include <vector>

class CQuellorDoc;

// The study file (.qlr): raw little-endian values without header, 120 + 8 (N + 1) bytes for N marks.
//   6 × f32 wires (x1, y1, x2, y2, x3, y3) · 4 × f32 work field (xMin, xMax, yMin, yMax)
//   2 × f32 entered max, min · 8 × f32 entered levels · i32 N · (N + 1) × (f32 x, f32 y) marks
//   3 × f64 wire potentials · f32 radius · 2 × f32 given point
class QlrFile {
public:
    static constexpr std::size_t kFixedBytes = 120;
    static constexpr std::size_t ByteSize(int markCount) {
        return kFixedBytes + 8 * (std::size_t(markCount) + 1);
    }

    static std::vector<std::uint8_t> Encode(const CQuellorDoc& doc);
    // Each operation returns an empty message on success, else the reason (CoreMessage::Text() is its
    // text in the source language). Reads bytes into doc and runs the load computations; on failure
    // leaves doc exactly as it was.
    static CoreMessage DecodeProblem(const std::vector<std::uint8_t>& bytes, CQuellorDoc& doc);

    // Why a study could not be opened once written (the loader's rules on the stored values). Saving
    // refuses such a study instead of writing it.
    static CoreMessage CheckProblem(const CQuellorDoc& doc);

    // Whole-file operations: failures come back as one line naming the file and the reason.
    // Saving writes the file whole or not at all (AtomicFile).
    static CoreMessage SaveProblem(const CQuellorDoc& doc, const std::string& path);
    // Loading ends with the document's load hook and a repaint of its views.
    static CoreMessage LoadProblem(const std::string& path, CQuellorDoc& doc);
};
