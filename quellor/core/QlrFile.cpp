#include "QlrFile.h"

#include "QuellorDoc.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>

namespace {

class Writer {
public:
    void Float(float value) { Raw(std::bit_cast<std::uint32_t>(value), 4); }
    void Double(double value) { Raw(std::bit_cast<std::uint64_t>(value), 8); }
    void Int(std::int32_t value) { Raw(std::uint32_t(value), 4); }
    std::vector<std::uint8_t> bytes;

private:
    void Raw(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(std::uint8_t(value >> (8 * i)));
    }
};

class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : m_bytes(bytes) {}
    float Float() { return Finite(std::bit_cast<float>(std::uint32_t(Raw(4)))); }
    double Double() { return Finite(std::bit_cast<double>(Raw(8))); }
    std::int32_t Int() { return std::int32_t(std::uint32_t(Raw(4))); }
    bool nonFinite = false;

private:
    std::uint64_t Raw(int size) {
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i)
            value |= std::uint64_t(m_bytes[m_position + i]) << (8 * i);
        m_position += size;
        return value;
    }
    template <class T> T Finite(T value) {
        nonFinite |= !std::isfinite(value);
        return value;
    }
    const std::vector<std::uint8_t>& m_bytes;
    std::size_t m_position = 0;
};

std::string SizeProblem(std::size_t size) {
    if (size == 0)
        return "файл пуст";
    return "файл обрезан: в нём " + std::to_string(size) + " байт, а в файле исследования их не меньше 128";
}

} // namespace

std::vector<std::uint8_t> QlrFile::Encode(const CQuellorDoc& doc) {
    Writer out;
    for (const auto& wire : doc.m_wire) {
        out.Float(wire.x);
        out.Float(wire.y);
    }
    for (float bound : {doc.m_xMin, doc.m_xMax, doc.m_yMin, doc.m_yMax})
        out.Float(bound);
    out.Float(doc.m_enteredMax);
    out.Float(doc.m_enteredMin);
    for (float level : doc.m_enteredLevel)
        out.Float(level);
    out.Int(doc.m_markCount);
    for (int i = 0; i <= doc.m_markCount; ++i) {
        out.Float(doc.m_markX[i]);
        out.Float(doc.m_markY[i]);
    }
    for (double potential : doc.m_wirePotential)
        out.Double(potential);
    out.Float(doc.m_wireRadius);
    out.Float(doc.m_pointX);
    out.Float(doc.m_pointY);
    return out.bytes;
}

std::string QlrFile::Decode(const std::vector<std::uint8_t>& bytes, CQuellorDoc& doc) {
    constexpr std::size_t kMarkCountOffset = 80;
    if (bytes.size() < ByteSize(0))
        return SizeProblem(bytes.size());
    const std::uint8_t* countBytes = bytes.data() + kMarkCountOffset;
    const auto count = std::int32_t(std::uint32_t(countBytes[0]) | std::uint32_t(countBytes[1]) << 8 |
                                    std::uint32_t(countBytes[2]) << 16 | std::uint32_t(countBytes[3]) << 24);
    if (count < 0 || count > CQuellorDoc::kMaxMarks)
        return "число отмеченных точек " + std::to_string(count) + " вне допустимых пределов 0–399";
    if (bytes.size() != ByteSize(count))
        return "длина файла " + std::to_string(bytes.size()) + " байт не соответствует числу точек " +
               std::to_string(count) + " (ожидалось " + std::to_string(ByteSize(count)) + " байт)";

    CQuellorDoc loaded = doc;
    Reader in(bytes);
    for (auto& wire : loaded.m_wire) {
        wire.x = in.Float();
        wire.y = in.Float();
    }
    loaded.m_xMin = in.Float();
    loaded.m_xMax = in.Float();
    loaded.m_yMin = in.Float();
    loaded.m_yMax = in.Float();
    loaded.m_enteredMax = in.Float();
    loaded.m_enteredMin = in.Float();
    for (float& level : loaded.m_enteredLevel)
        level = in.Float();
    loaded.m_markCount = in.Int();
    for (int i = 0; i <= loaded.m_markCount; ++i) {
        loaded.m_markX[i] = in.Float();
        loaded.m_markY[i] = in.Float();
    }
    for (double& potential : loaded.m_wirePotential)
        potential = in.Double();
    loaded.m_wireRadius = in.Float();
    loaded.m_pointX = in.Float();
    loaded.m_pointY = in.Float();
    if (in.nonFinite)
        return "файл содержит нечисловое или бесконечное значение";
    // The line dialog holds the potentials in single precision; a larger one cannot be narrowed to it.
    for (int k = 0; k < 3; ++k)
        if (std::fabs(loaded.m_wirePotential[k]) > std::numeric_limits<float>::max())
            return "потенциал провода " + std::to_string(k + 1) + " вне пределов числа одинарной точности";

    std::string problem = CQuellorDoc::CheckLineGeometry(loaded.GetLineParameters());
    if (problem.empty())
        problem = CQuellorDoc::CheckWorkField(loaded.GetWorkField());
    if (!problem.empty())
        return "линия в файле недопустима: " + problem;

    loaded.RecomputeAfterLoad();
    loaded.m_modified = false;
    doc = loaded;
    return {};
}

std::string QlrFile::Save(const CQuellorDoc& doc, const std::string& path) {
    namespace fs = std::filesystem;
    const std::vector<std::uint8_t> bytes = Encode(doc);
    // A link is followed: the study replaces the file it points at, and the link stays a link.
    std::error_code error;
    fs::path target = fs::weakly_canonical(fs::path(path), error);
    if (error)
        target = path;
    const fs::file_status existing = fs::status(target, error);
    if (fs::exists(existing) && !fs::is_regular_file(existing))
        return path + ": не является обычным файлом, и файл исследования не может его заменить";
    // Replacing goes through the folder, so a file its owner made read-only is refused here.
    if (fs::exists(existing) && (existing.permissions() & fs::perms::owner_write) == fs::perms::none)
        return path + ": файл защищён от записи";
    fs::path temporary = target;
    temporary += ".tmp" + std::to_string(std::random_device{}());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return path + ": не удаётся создать файл (" + std::strerror(errno) + ")";
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return path + ": ошибка записи";
        }
    }
    // A study replaced keeps who may read and write it.
    if (fs::exists(existing))
        fs::permissions(temporary, existing.permissions(), error);
    fs::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return path + ": " + error.message();
    }
    return {};
}

std::string QlrFile::Load(const std::string& path, CQuellorDoc& doc) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        return path + ": это папка, а не файл исследования";
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return path + ": не удаётся открыть файл (" + std::strerror(errno) + ")";
    constexpr std::size_t kLargestFile = ByteSize(CQuellorDoc::kMaxMarks);
    std::vector<std::uint8_t> bytes;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
        if (bytes.size() > kLargestFile)
            return path + ": файл длиннее любого файла исследования (" + std::to_string(kLargestFile) +
                   " байт)";
    }
    if (in.bad())
        return path + ": ошибка чтения";
    const std::string problem = Decode(bytes, doc);
    if (!problem.empty())
        return path + ": " + problem;
    if (doc.m_onLoaded)
        doc.m_onLoaded();
    doc.UpdateAllViews();
    return {};
}
