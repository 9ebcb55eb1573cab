// The study file: exact layout, round trips, and bad files refused with the open study untouched.
#include "QlrFile.h"
#include "QuellorDoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Pins the byte layout of a saved study and checks that saving, loading and refusing behave
// predictably. Tests start from the new study in m_doc and keep their files in a private folder
// that is removed afterwards. Contents are judged by comparing raw bytes: Encode gives the
// expected image, Read fetches what reached the disk, and an empty Text() from SaveProblem or
// LoadProblem means success. The size depends on the mark count, 128 bytes with no marks and 152
// with three, so offsets past the mark pairs hold for one count only.
class QlrFileTest : public testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests run in parallel processes out of each
        // other's folders.
        m_dir = fs::temp_directory_path() / ("qlr-test-" + std::to_string(::getpid()) + "-" +
                                             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
        m_doc.OnNewDocument();
    }
    // GoogleTest runs this after a failed ASSERT too, so a test that stops early leaves no folder
    // behind.
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Path(const char* name) const { return (m_dir / name).string(); }
    // A file that cannot be opened gives an empty vector rather than an error, so callers compare
    // the result with a known size or known bytes.
    static std::vector<std::uint8_t> Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Truncates an existing file, so one path can serve many cases. The stream is a temporary that
    // closes at the end of the statement, which puts the bytes in the file before a load opens it.
    static void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    fs::path m_dir;
    CQuellorDoc m_doc;
};

// Gives the stored form of a float, so a comparison is by bits and not by value: 2.0f becomes 00
// 00 00 40.
std::vector<std::uint8_t> FloatBytes(float value) {
    std::uint8_t bytes[4];
    std::memcpy(bytes, &value, 4); // the test host is little-endian
    return {bytes, bytes + 4};
}

TEST_F(QlrFileTest, LayoutOfANewStudy) {
    const std::vector<std::uint8_t> bytes = QlrFile::Encode(m_doc);
    // Fatal on purpose: the checks below read up to offset 124 + 4 = 128 without testing the
    // bounds again.
    ASSERT_EQ(bytes.size(), 128u);
    const struct {
        std::size_t offset;
        float value;
    } floats[] = {{0, 2},   {4, 4},   {8, 8},       {16, 8000}, {20, 4000}, {24, 0},
                  {28, 10}, {36, 10}, {116, 0.02f}, {120, 5},   {124, 5}};
    for (const auto& f : floats)
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + f.offset, bytes.begin() + f.offset + 4),
                  FloatBytes(f.value))
            << f.offset;
    double potential;
    // With no marks the three wire potentials start at byte 92, so 100 is the second one. It is
    // not a multiple of 8, hence a copy instead of a cast pointer.
    std::memcpy(&potential, bytes.data() + 100, 8);
    EXPECT_EQ(potential, -2500.0);
    EXPECT_EQ(bytes[80], 0); // mark count
}

// data/study.qlr, written byte by byte by data/make_study.py, holds a distinct value in every field.
struct FileField {
    const char* name;
    // Counted from the start of a file with three marks; fields behind the mark pairs lie
    // elsewhere for another count.
    std::size_t offset;
    // Also sets the width in the file: 8 bytes for Double, 4 for Float and Int.
    enum Kind { Float, Double, Int } kind;
    // A double holds every float and 32-bit integer exactly, so one return type serves all kinds
    // and values can be compared with ==.
    std::function<double(const CQuellorDoc&)> member;
};

// Describes the 152-byte file with three marks. The pairs fill bytes 84 to 115, so the potentials
// begin at 84 + 8 · 4 = 116 and the radius follows at 116 + 3 · 8 = 140.
std::vector<FileField> StudyFields() {
    using D = const CQuellorDoc&;
    std::vector<FileField> fields = {
        {"m_wire[0].x", 0, FileField::Float, [](D d) { return d.m_wire[0].x; }},
        {"m_wire[0].y", 4, FileField::Float, [](D d) { return d.m_wire[0].y; }},
        {"m_wire[1].x", 8, FileField::Float, [](D d) { return d.m_wire[1].x; }},
        {"m_wire[1].y", 12, FileField::Float, [](D d) { return d.m_wire[1].y; }},
        {"m_wire[2].x", 16, FileField::Float, [](D d) { return d.m_wire[2].x; }},
        {"m_wire[2].y", 20, FileField::Float, [](D d) { return d.m_wire[2].y; }},
        {"m_xMin", 24, FileField::Float, [](D d) { return d.m_xMin; }},
        {"m_xMax", 28, FileField::Float, [](D d) { return d.m_xMax; }},
        {"m_yMin", 32, FileField::Float, [](D d) { return d.m_yMin; }},
        {"m_yMax", 36, FileField::Float, [](D d) { return d.m_yMax; }},
        {"m_enteredMax", 40, FileField::Float, [](D d) { return d.m_enteredMax; }},
        {"m_enteredMin", 44, FileField::Float, [](D d) { return d.m_enteredMin; }},
        {"m_markCount", 80, FileField::Int, [](D d) { return d.m_markCount; }},
        {"m_wirePotential[0]", 116, FileField::Double, [](D d) { return d.m_wirePotential[0]; }},
        {"m_wirePotential[1]", 124, FileField::Double, [](D d) { return d.m_wirePotential[1]; }},
        {"m_wirePotential[2]", 132, FileField::Double, [](D d) { return d.m_wirePotential[2]; }},
        {"m_wireRadius", 140, FileField::Float, [](D d) { return d.m_wireRadius; }},
        {"m_pointX", 144, FileField::Float, [](D d) { return d.m_pointX; }},
        {"m_pointY", 148, FileField::Float, [](D d) { return d.m_pointY; }},
    };
    static const char* const levels[] = {"m_enteredLevel[0]", "m_enteredLevel[1]", "m_enteredLevel[2]",
                                         "m_enteredLevel[3]", "m_enteredLevel[4]", "m_enteredLevel[5]",
                                         "m_enteredLevel[6]", "m_enteredLevel[7]"};
    // The lambda takes i by value because it is called long after the loop has ended. Level 7 lies
    // at 48 + 4 · 7 = 76, right before the count at 80.
    for (int i = 0; i < 8; ++i)
        fields.push_back(
            {levels[i], 48 + 4 * std::size_t(i), FileField::Float, [i](D d) { return d.m_enteredLevel[i]; }});
    static const char* const marks[][2] = {{"m_markX[0]", "m_markY[0]"},
                                           {"m_markX[1]", "m_markY[1]"},
                                           {"m_markX[2]", "m_markY[2]"},
                                           {"m_markX[3]", "m_markY[3]"}};
    // Four pairs for a count of 3: the file stores indices 0 to count, and pair 0 takes its 8
    // bytes even in a study without marks. Pair 2 has x at 84 + 16 = 100 and y at 104.
    for (int i = 0; i <= 3; ++i) {
        fields.push_back(
            {marks[i][0], 84 + 8 * std::size_t(i), FileField::Float, [i](D d) { return d.m_markX[i]; }});
        fields.push_back(
            {marks[i][1], 88 + 8 * std::size_t(i), FileField::Float, [i](D d) { return d.m_markY[i]; }});
    }
    return fields;
}

// Reads one field straight from the bytes, independently of the decoder under test. It does not
// check bounds, so the caller must have verified the size first.
double ValueAt(const std::vector<std::uint8_t>& bytes, const FileField& field) {
    float f;
    double d;
    std::int32_t i;
    switch (field.kind) { // the test host is little-endian
    case FileField::Float:
        std::memcpy(&f, bytes.data() + field.offset, 4);
        return f;
    case FileField::Double:
        std::memcpy(&d, bytes.data() + field.offset, 8);
        return d;
    case FileField::Int:
        std::memcpy(&i, bytes.data() + field.offset, 4);
        return i;
    }
    return 0;
}

TEST_F(QlrFileTest, StudyFixtureLoadsEachFieldIntoItsMemberAndSavesBackByteForByte) {
    const std::string fixture = LAB_TEST_DATA "/quellor/data/study.qlr";
    const std::vector<std::uint8_t> bytes = Read(fixture);
    // Guards the reads in ValueAt, and stops here if the fixture could not be opened, since Read
    // then returns nothing.
    ASSERT_EQ(bytes.size(), QlrFile::ByteSize(3));
    ASSERT_EQ(QlrFile::LoadProblem(fixture, m_doc).Text(), "");
    const std::vector<FileField> fields = StudyFields();
    std::set<double> seen;
    for (const FileField& field : fields) {
        const double stored = ValueAt(bytes, field);
        EXPECT_EQ(field.member(m_doc), stored) << field.name << " at byte " << field.offset;
        // The count is left out because the file's size dictates it, so it cannot be picked to
        // differ from the rest. Other values must be distinct, or two swapped members would pass
        // unnoticed.
        if (field.kind != FileField::Int) {
            EXPECT_TRUE(seen.insert(stored).second)
                << "the fixture repeats " << stored << " in " << field.name;
        }
    }
    std::size_t covered = 0;
    // The widths must add up to 152. The sum alone would not notice two entries at one offset, but
    // those would already have failed as a repeated value.
    for (const FileField& field : fields)
        covered += field.kind == FileField::Double ? 8 : 4;
    EXPECT_EQ(covered, bytes.size()) << "every byte of the file belongs to one field";

    EXPECT_EQ(QlrFile::Encode(m_doc), bytes);
    const std::string saved = Path("saved.qlr");
    ASSERT_EQ(QlrFile::SaveProblem(m_doc, saved).Text(), "");
    EXPECT_EQ(Read(saved), bytes);
}

TEST_F(QlrFileTest, RoundTripsByteForByte) {
    // Both rounds save to the same path, so the second also replaces an existing, shorter file.
    for (int marks : {0, 3}) {
        CQuellorDoc doc;
        doc.OnNewDocument();
        for (int i = 0; i < marks; ++i)
            doc.AddMark(1.5f + i, 2.25f * i);
        EnteredPotentials entered;
        entered.max = 1100;
        entered.min = -1100;
        // Level 3 is graded in m_answerOk[4], because slot 0 holds the verdict on the extremes.
        entered.level[3] = -170;
        doc.ApplyEnteredPotentials(entered);
        const std::string path = Path("study.qlr");
        ASSERT_EQ(QlrFile::SaveProblem(doc, path).Text(), "");
        const std::vector<std::uint8_t> saved = Read(path);
        EXPECT_EQ(saved.size(), QlrFile::ByteSize(marks));
        EXPECT_EQ(saved.size(), marks ? 152u : 128u);

        CQuellorDoc loaded;
        loaded.OnNewDocument();
        int loadedHook = 0, repaints = 0;
        // Hooked up after OnNewDocument, so the counters see the load alone; one load must notify
        // and repaint exactly once.
        loaded.m_onLoaded = [&] { ++loadedHook; };
        loaded.m_updateAllViews = [&] { ++repaints; };
        ASSERT_EQ(QlrFile::LoadProblem(path, loaded).Text(), "");
        EXPECT_EQ(loadedHook, 1);
        EXPECT_EQ(repaints, 1);
        EXPECT_EQ(QlrFile::Encode(loaded), saved);
        EXPECT_EQ(loaded.m_markCount, marks);
        // Marks count from 1 here. Their potentials have no place in the file, so equality shows
        // that loading recomputes them; the same goes for m_energy below.
        for (int i = 1; i <= marks; ++i)
            EXPECT_EQ(loaded.m_markPotential[i], doc.m_markPotential[i]);
        EXPECT_EQ(loaded.m_answerOk[0], 1); // entries graded on load
        EXPECT_EQ(loaded.m_answerOk[4], 1);
        EXPECT_EQ(loaded.m_energy, doc.m_energy);
        EXPECT_FALSE(loaded.m_modified);
    }
}

TEST_F(QlrFileTest, BadFilesAreRefusedAndTheStudyStays) {
    // Has no marks, so the patches below use the 128-byte layout: count at 80, first potential at
    // 92, radius at 116.
    std::vector<std::uint8_t> good = QlrFile::Encode(m_doc);
    // Changes the count but not the length, so a count of 3 claims 152 bytes in a file of 128.
    auto withCount = [&](std::int32_t count) {
        std::vector<std::uint8_t> bytes = good;
        std::memcpy(bytes.data() + 80, &count, 4);
        return bytes;
    };
    auto withFloat = [&](std::size_t offset, float value) {
        std::vector<std::uint8_t> bytes = good;
        std::memcpy(bytes.data() + offset, &value, 4);
        return bytes;
    };
    // The value -1e300 is a finite double that no float can hold, which sets this case apart from
    // the NaN and infinity ones.
    auto withPotential = [&](double value) {
        std::vector<std::uint8_t> bytes = good;
        std::memcpy(bytes.data() + 92, &value, 8);
        return bytes;
    };
    std::vector<std::uint8_t> longer = good;
    longer.push_back(0);
    // The reason pins the order of checks too: counts -1 and 400 also disagree with the file's
    // length, yet must be reported as out of range.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "пуст"},
        {"truncated", {good.begin(), good.begin() + 100}, "обрезан"},
        {"one byte longer", longer, "не соответствует"},
        {"count claims more", withCount(3), "не соответствует"},
        {"negative count", withCount(-1), "вне допустимых"},
        {"count 400", withCount(400), "вне допустимых"},
        {"NaN wire", withFloat(4, NAN), "нечисловое"},
        {"infinite radius", withFloat(116, INFINITY), "нечисловое"},
        {"potential beyond single precision", withPotential(-1e300), "одинарной точности"},
        {"zero radius", withFloat(116, 0), "Радиус"},
        {"wire under ground", withFloat(4, -1), "Провод 1"},
        {"flat work field", withFloat(28, 0), "рабочего поля"},
    };
    CQuellorDoc doc = m_doc;
    // The mark makes the open study differ from the new study the bad files are built from, so a
    // partial load would show up in the bytes or the count.
    doc.AddMark(3, 3);
    const std::vector<std::uint8_t> before = QlrFile::Encode(doc);
    for (const auto& c : cases) {
        const std::string path = Path("bad.qlr");
        Write(path, c.bytes);
        const std::string problem = QlrFile::LoadProblem(path, doc).Text();
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.what << ": " << problem;
        // Searching backwards from position 0 can match only at the start, so the message must
        // begin with the path.
        EXPECT_EQ(problem.rfind(path, 0), 0u) << "names the file: " << problem;
        EXPECT_EQ(QlrFile::Encode(doc), before) << c.what;
        EXPECT_EQ(doc.m_markCount, 1) << c.what;
    }
    EXPECT_NE(QlrFile::LoadProblem(Path("missing.qlr"), doc).Text(), "");
    fs::create_directory(Path("folder.qlr"));
    EXPECT_EQ(QlrFile::LoadProblem(Path("folder.qlr"), doc).Text(),
              Path("folder.qlr") + ": это папка, а не файл исследования");
    EXPECT_EQ(QlrFile::Encode(doc), before);
}

TEST_F(QlrFileTest, FailedSaveLeavesTheOldFile) {
    const std::string path = Path("study.qlr");
    ASSERT_EQ(QlrFile::SaveProblem(m_doc, path).Text(), "");
    const std::vector<std::uint8_t> before = Read(path);
    EXPECT_NE(QlrFile::SaveProblem(m_doc, Path("no-such-folder/study.qlr")).Text(), "");
    // Makes the study differ from the one on disk, so a write that strayed into study.qlr would
    // change its bytes.
    m_doc.AddMark(1, 1);
    fs::create_directory(Path("folder.qlr"));
    fs::create_directory(Path("folder.qlr/inside"));
    EXPECT_NE(QlrFile::SaveProblem(m_doc, Path("folder.qlr")).Text(),
              ""); // a non-empty folder cannot be replaced
    EXPECT_EQ(Read(path), before);
    // Looks at the top level of the folder only, and searches the whole path, so the test folder's
    // own path must not contain ".tmp".
    for (const auto& entry : fs::directory_iterator(m_dir))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos)
            << "no temporary left: " << entry.path();
}

// Saving over a link writes the file it points at; a target that is no regular file (a pipe, a device,
// a folder) is refused and stays as it was; a replaced study keeps its permissions, and a read-only one is
// not replaced.
TEST_F(QlrFileTest, SaveReplacesOnlyRegularFiles) {
    const std::string real = Path("real.qlr");
    ASSERT_EQ(QlrFile::SaveProblem(m_doc, real).Text(), "");
    // Narrower than the permissions a new file commonly gets, so a replacement that did not copy
    // them would be noticed.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(real, Path("link.qlr"));
    m_doc.AddMark(1, 1);
    ASSERT_EQ(QlrFile::SaveProblem(m_doc, Path("link.qlr")).Text(), "");
    // is_symlink looks at the link itself; a save that renamed its result onto the link would have
    // left a regular file here.
    EXPECT_TRUE(fs::is_symlink(Path("link.qlr")));
    EXPECT_EQ(Read(real), QlrFile::Encode(m_doc));
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // Nothing reads from this pipe, so a save that opened it for plain writing would block; the
    // type has to be checked before opening.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    fs::create_directory(Path("empty-folder.qlr"));
    for (const char* name : {"pipe", "empty-folder.qlr"}) {
        const fs::file_type type = fs::status(Path(name)).type();
        const std::string problem = QlrFile::SaveProblem(m_doc, Path(name)).Text();
        EXPECT_NE(problem.find("не является обычным файлом"), std::string::npos) << name << ": " << problem;
        EXPECT_EQ(fs::status(Path(name)).type(), type) << name;
    }
    const std::vector<std::uint8_t> saved = Read(real);
    // Renaming over a file needs write access to its folder, not to the file, so these bits
    // protect the study only if the save checks them itself.
    fs::permissions(real, fs::perms::owner_read | fs::perms::group_read);
    // Without a new mark the unchanged bytes below would prove nothing, as a forbidden save would
    // write the same content.
    m_doc.AddMark(2, 2);
    EXPECT_EQ(QlrFile::SaveProblem(m_doc, real).Text(), real + ": файл защищён от записи");
    EXPECT_EQ(Read(real), saved);
    for (const auto& entry : fs::directory_iterator(m_dir))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos)
            << "no temporary left: " << entry.path();
}

} // namespace
