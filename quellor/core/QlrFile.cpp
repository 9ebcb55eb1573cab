/*
 * Turns a study into the bytes of a .qlr file and back, and reports failures as messages. One
 * traversal, ForEachStored, fixes the order of the values for writing, reading and the finiteness
 * check, so the three cannot drift apart. Saving checks the study, encodes it and hands the bytes
 * to the atomic write. Loading reads a bounded number of bytes, checks length and mark count,
 * fills a copy, checks and recomputes that copy, and only then replaces the caller's study.
 */
#include "QlrFile.h"

#include "QuellorDoc.h"

#include <AtomicFile.h>
#include <BoundedFile.h>
#include <SystemError.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// The catalogue context of this file's messages (LAB_TRANSLATE_NOOP names it again for lupdate).
constexpr const char* kContext = "QlrFile";

CoreMessage Count(std::size_t count) {
    return CoreMessage::Verbatim(std::to_string(count));
}

// Every stored value of a study in file order; visit takes a float, a double or an int32 in turn.
template <class Study, class Visit> void ForEachStored(Study& doc, Visit&& visit) {
    for (auto& wire : doc.m_wire) {
        visit(wire.x);
        visit(wire.y);
    }
    visit(doc.m_xMin);
    visit(doc.m_xMax);
    visit(doc.m_yMin);
    visit(doc.m_yMax);
    visit(doc.m_enteredMax);
    visit(doc.m_enteredMin);
    for (auto& level : doc.m_enteredLevel)
        visit(level);
    // The count has to come before the marks: a Reader fills it here, and the loop below then runs
    // to the value just read. It must be known to be in range by now, because the mark arrays are
    // indexed without a test.
    visit(doc.m_markCount);
    // Slot 0 is stored as well, although marks are numbered from 1. Two marks therefore take three
    // pairs, 24 bytes, which is the N + 1 in ByteSize.
    for (int i = 0; i <= doc.m_markCount; ++i) {
        visit(doc.m_markX[i]);
        visit(doc.m_markY[i]);
    }
    for (auto& potential : doc.m_wirePotential)
        visit(potential);
    visit(doc.m_wireRadius);
    visit(doc.m_pointX);
    visit(doc.m_pointY);
}

// Appends each value with its lowest byte first. Shifting instead of copying memory makes the
// bytes independent of the host's byte order: the float 1.0 is 0x3F800000 and is written as 00 00
// 80 3F.
class Writer {
public:
    void operator()(float value) { Raw(std::bit_cast<std::uint32_t>(value), 4); }
    void operator()(double value) { Raw(std::bit_cast<std::uint64_t>(value), 8); }
    void operator()(std::int32_t value) { Raw(std::uint32_t(value), 4); }
    std::vector<std::uint8_t> bytes;

private:
    void Raw(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(std::uint8_t(value >> (8 * i)));
    }
};

// The counterpart of Writer, filling the visited values by reference. It does not test how many
// bytes remain, so the length must have been matched to the mark count beforehand. It keeps only a
// reference to the bytes, which must outlive it.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : m_bytes(bytes) {}
    void operator()(float& value) { value = std::bit_cast<float>(std::uint32_t(Raw(4))); }
    void operator()(double& value) { value = std::bit_cast<double>(Raw(8)); }
    void operator()(std::int32_t& value) { value = std::int32_t(std::uint32_t(Raw(4))); }

private:
    std::uint64_t Raw(int size) {
        std::uint64_t value = 0;
        // Each byte is widened to 64 bits before the shift, because one promoted to int could not
        // be shifted by up to 56 bits.
        for (int i = 0; i < size; ++i)
            value |= std::uint64_t(m_bytes[m_position + i]) << (8 * i);
        m_position += size;
        return value;
    }
    const std::vector<std::uint8_t>& m_bytes;
    std::size_t m_position = 0;
};

CoreMessage SizeProblem(std::size_t size) {
    if (size == 0)
        return {kContext, LAB_TRANSLATE_NOOP("QlrFile", "файл пуст")};
    return {
        kContext,
        LAB_TRANSLATE_NOOP("QlrFile", "файл обрезан: в нём %1 байт, а в файле исследования их не меньше 128"),
        {Count(size)}};
}

// Serves both the raw count in a file and the count of a study in memory, since either one is used
// as an array index afterwards. Both ends, 0 and kMaxMarks, are accepted.
CoreMessage MarkCountProblem(std::int32_t count) {
    if (count < 0 || count > CQuellorDoc::kMaxMarks)
        return {kContext,
                LAB_TRANSLATE_NOOP("QlrFile", "число отмеченных точек %1 вне допустимых пределов 0–399"),
                {CoreMessage::Verbatim(std::to_string(count))}};
    return {};
}

// Why the study was not written, in the words of the file dialogs.
CoreMessage WriteProblem(const AtomicFile::Result& result) {
    using enum AtomicFile::Failure;
    switch (result.failure) {
    case NotRegular:
        return {kContext,
                LAB_TRANSLATE_NOOP("QlrFile",
                                   "не является обычным файлом, и файл исследования не может его заменить")};
    case ReadOnly:
        return {kContext, LAB_TRANSLATE_NOOP("QlrFile", "файл защищён от записи")};
    case DanglingLink:
        return {kContext,
                LAB_TRANSLATE_NOOP(
                    "QlrFile",
                    "ссылка указывает на несуществующий файл, и файл исследования не может её заменить")};
    case LinkLoop:
        return {kContext, LAB_TRANSLATE_NOOP(
                              "QlrFile", "ссылки образуют петлю, и файл исследования не может их заменить")};
    case ForeignLink:
        return {kContext, LAB_TRANSLATE_NOOP("QlrFile", "ссылка другого пользователя в общей папке, и файл "
                                                        "исследования не может её заменить")};
    case Owner:
        return {kContext,
                LAB_TRANSLATE_NOOP("QlrFile", "владельца и группу файла нельзя сохранить (%1)"),
                {SystemError::Message(result.error)}};
    case Create:
        return {kContext,
                LAB_TRANSLATE_NOOP("QlrFile", "не удаётся создать файл (%1)"),
                {SystemError::Message(result.error)}};
    case Write:
        return {kContext,
                LAB_TRANSLATE_NOOP("QlrFile", "ошибка записи (%1)"),
                {SystemError::Message(result.error)}};
    // Failures without a wording of their own are reported by the system's text alone.
    default:
        return SystemError::Message(result.error);
    }
}

// A problem of the file at path: "path: problem".
CoreMessage OfFile(const std::string& path, CoreMessage problem) {
    return {
        kContext, LAB_TRANSLATE_NOOP("QlrFile", "%1: %2"), {CoreMessage::Verbatim(path), std::move(problem)}};
}

} // namespace

std::vector<std::uint8_t> QlrFile::Encode(const CQuellorDoc& doc) {
    Writer out;
    ForEachStored(doc, out);
    return out.bytes;
}

// The mark count is tested first because the traversal after it indexes the mark arrays by it. The
// line is held to LineGeometryProblem and not to LineParametersProblem, so a wire below the lower
// edge of the work field does not keep a study from being saved or opened.
CoreMessage QlrFile::CheckProblem(const CQuellorDoc& doc) {
    if (CoreMessage problem = MarkCountProblem(doc.m_markCount); !problem.Empty())
        return problem;
    bool finite = true;
    // The generic parameter takes all three stored types; widened to double, an int32 always
    // passes.
    ForEachStored(doc, [&finite](auto value) { finite &= std::isfinite(double(value)); });
    if (!finite)
        return {kContext, LAB_TRANSLATE_NOOP("QlrFile", "файл содержит нечисловое или бесконечное значение")};
    // The line dialog holds the potentials in single precision; a larger one cannot be narrowed to it.
    for (int k = 0; k < 3; ++k)
        if (std::fabs(doc.m_wirePotential[k]) > std::numeric_limits<float>::max())
            return {
                kContext,
                LAB_TRANSLATE_NOOP("QlrFile", "потенциал провода %1 вне пределов числа одинарной точности"),
                {Count(std::size_t(k) + 1)}};
    CoreMessage problem = CQuellorDoc::LineGeometryProblem(doc.GetLineParameters());
    if (problem.Empty())
        problem = CQuellorDoc::WorkFieldProblem(doc.GetWorkField());
    if (!problem.Empty())
        return {
            // The geometry or field message becomes the argument of this one, so the reader learns
            // both that the line was refused and why.
            kContext, LAB_TRANSLATE_NOOP("QlrFile", "линия в файле недопустима: %1"), {std::move(problem)}};
    return {};
}

CoreMessage QlrFile::DecodeProblem(const std::vector<std::uint8_t>& bytes, CQuellorDoc& doc) {
    // Before the count stand 24 bytes of wires, 16 of work field, 8 of extremes and 32 of levels:
    // 80 in all.
    constexpr std::size_t kMarkCountOffset = 80;
    // The shortest file, 120 + 8 = 128 bytes, already contains the count at bytes 80 to 83, so
    // reading it below stays in bounds.
    if (bytes.size() < ByteSize(0))
        return SizeProblem(bytes.size());
    const std::uint8_t* countBytes = bytes.data() + kMarkCountOffset;
    const auto count = std::int32_t(std::uint32_t(countBytes[0]) | std::uint32_t(countBytes[1]) << 8 |
                                    std::uint32_t(countBytes[2]) << 16 | std::uint32_t(countBytes[3]) << 24);
    if (CoreMessage problem = MarkCountProblem(count); !problem.Empty())
        return problem;
    // The length must match exactly, neither shorter nor longer: two marks need 120 + 8·3 = 144
    // bytes. This equality is what keeps the Reader within the bytes.
    if (bytes.size() != ByteSize(count))
        return {kContext,
                LAB_TRANSLATE_NOOP("QlrFile",
                                   "длина файла %1 байт не соответствует числу точек %2 (ожидалось %3 байт)"),
                {Count(bytes.size()), Count(std::size_t(count)), Count(ByteSize(count))}};

    // Work goes on in a copy, so a failure further down leaves doc untouched. The copy also
    // carries over what the file does not hold, such as the hooks and the constants the
    // recomputation divides by, so doc must already have them.
    CQuellorDoc loaded = doc;
    ForEachStored(loaded, Reader(bytes));
    if (CoreMessage problem = CheckProblem(loaded); !problem.Empty())
        return problem;
    loaded.RecomputeAfterLoad();
    // The copy inherited the flag of the study it replaces, while the loaded study equals its
    // file.
    loaded.m_modified = false;
    doc = loaded;
    return {};
}

CoreMessage QlrFile::SaveProblem(const CQuellorDoc& doc, const std::string& path) {
    if (CoreMessage problem = CheckProblem(doc); !problem.Empty())
        return OfFile(
            path, {kContext,
                   LAB_TRANSLATE_NOOP(
                       "QlrFile", "исследование не записано, так как такой файл нельзя было бы открыть: %1"),
                   {std::move(problem)}});
    const std::vector<std::uint8_t> bytes = Encode(doc);
    const AtomicFile::Result result = AtomicFile::Write(path, bytes.data(), bytes.size());
    return result.Ok() ? CoreMessage() : OfFile(path, WriteProblem(result));
}

CoreMessage QlrFile::LoadProblem(const std::string& path, CQuellorDoc& doc) {
    // With 399 marks this is 120 + 8·400 = 3320 bytes.
    constexpr std::size_t kLargestFile = ByteSize(CQuellorDoc::kMaxMarks);
    std::string text;
    const BoundedFile::Result read = BoundedFile::Read(path, kLargestFile, text);
    using Failure = BoundedFile::Failure;
    switch (read.failure) {
    case Failure::None:
        break;
    case Failure::Folder:
        return OfFile(path, {kContext, LAB_TRANSLATE_NOOP("QlrFile", "это папка, а не файл исследования")});
    case Failure::NotRegular: // a pipe, a socket or a device is no study
        return OfFile(
            path,
            {kContext, LAB_TRANSLATE_NOOP("QlrFile",
                                          "не является обычным файлом, а файл исследования должен им быть")});
    case Failure::TooLarge:
        return OfFile(path,
                      {kContext,
                       LAB_TRANSLATE_NOOP("QlrFile", "файл длиннее любого файла исследования (%1 байт)"),
                       {Count(kLargestFile)}});
    case Failure::Open:
        return OfFile(path, {kContext,
                             LAB_TRANSLATE_NOOP("QlrFile", "не удаётся открыть файл (%1)"),
                             {SystemError::Message(read.error)}});
    case Failure::Read:
        return OfFile(path, {kContext, LAB_TRANSLATE_NOOP("QlrFile", "ошибка чтения")});
    }
    // The conversion from char keeps the bit pattern: a char of −1 becomes 255.
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    if (CoreMessage problem = DecodeProblem(bytes, doc); !problem.Empty())
        return OfFile(path, std::move(problem));
    // By now doc holds the loaded and recomputed study. The hook runs before the repaint, so the
    // views draw after whatever it does.
    if (doc.m_onLoaded)
        doc.m_onLoaded();
    doc.UpdateAllViews();
    return {};
}
