// Saving a study: only what the loader would open is written, long names save, temporaries of an
// interrupted save go at the next save, and links that lead nowhere are refused.
#include "QlrFile.h"
#include "QuellorDoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class StudySaveTest : public testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("qlr-save-" + std::to_string(::getpid()) + "-" +
                                             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
        m_doc.OnNewDocument();
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    static std::vector<std::uint8_t> Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_dir;
    CQuellorDoc m_doc;
};

struct Spoiled {
    const char* what;
    std::function<void(CQuellorDoc&)> spoil;
};

// A study that reached the document around the dialogs' checks is reported by Save with the reason
// the loader would give for those bytes, and neither the old file nor the folder changes.
TEST_F(StudySaveTest, SaveRefusesWhatTheLoaderWouldRefuse) {
    const float inf = std::numeric_limits<float>::infinity();
    const Spoiled cases[] = {
        {"Xmax 1e38", [](CQuellorDoc& d) { d.m_xMax = 1e38f; }},
        {"Ymin -1e38", [](CQuellorDoc& d) { d.m_yMin = -1e38f; }},
        {"infinite mark",
         [inf](CQuellorDoc& d) {
             d.m_markCount = 1;
             d.m_markX[1] = inf;
         }},
        {"NaN entry", [](CQuellorDoc& d) { d.m_enteredLevel[3] = std::nanf(""); }},
        {"potential beyond single precision", [](CQuellorDoc& d) { d.m_wirePotential[1] = 1e39; }},
        {"wire on the ground", [](CQuellorDoc& d) { d.m_wire[0].y = 0; }},
        {"zero radius", [](CQuellorDoc& d) { d.m_wireRadius = 0; }},
    };
    const std::string path = Path("study.qlr");
    ASSERT_EQ(QlrFile::SaveProblem(m_doc, path).Text(), "");
    const std::vector<std::uint8_t> saved = Read(path);
    for (const Spoiled& c : cases) {
        CQuellorDoc doc = m_doc;
        c.spoil(doc);
        const std::string reason = QlrFile::CheckProblem(doc).Text();
        ASSERT_NE(reason, "") << c.what;
        CQuellorDoc loaded = m_doc;
        EXPECT_EQ(QlrFile::DecodeProblem(QlrFile::Encode(doc), loaded).Text(), reason) << c.what;
        const std::string problem = QlrFile::SaveProblem(doc, path).Text();
        EXPECT_EQ(problem.rfind(path + ": ", 0), 0u) << c.what << ": " << problem;
        EXPECT_NE(problem.find(reason), std::string::npos) << c.what << ": " << problem;
        EXPECT_EQ(Read(path), saved) << c.what;
        EXPECT_EQ(Entries(), std::vector<std::string>{"study.qlr"}) << c.what;
    }
    EXPECT_EQ(QlrFile::CheckProblem(m_doc).Text(), "");
}

// A name of 125 Cyrillic letters and ".qlr" is 254 bytes, within the usual limit of 255: the
// temporary beside it must not be longer than that limit.
TEST_F(StudySaveTest, LongNameSaves) {
    std::string name;
    for (int i = 0; i < 125; ++i)
        name += "ж";
    name += ".qlr";
    ASSERT_EQ(QlrFile::SaveProblem(m_doc, Path(name)).Text(), "");
    EXPECT_EQ(Read(Path(name)), QlrFile::Encode(m_doc));
    EXPECT_EQ(Entries(), std::vector<std::string>{name});
}

// What a save killed half-way left (the temporary of this or an earlier version) goes at the next
// save of that study; other files that only look alike stay.
TEST_F(StudySaveTest, NextSaveRemovesStaleTemporaries) {
    const char* stale[] = {"a.qlr.tmp1", "a.qlr.tmp3735928559"};
    const char* kept[] = {"a.qlr.tmp", "a.qlr.tmpx1", "a.qlr.tmp12345678901", "b.qlr.tmp7", "a.qlr.bak"};
    for (const char* name : stale)
        std::ofstream(Path(name)) << "half";
    for (const char* name : kept)
        std::ofstream(Path(name)) << "mine";
    ASSERT_EQ(QlrFile::SaveProblem(m_doc, Path("a.qlr")).Text(), "");
    std::vector<std::string> expected(std::begin(kept), std::end(kept));
    expected.push_back("a.qlr");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected);
}

// A link is followed to its file; a link to nothing or a loop of links is refused and stays a link.
TEST_F(StudySaveTest, LinksThatLeadNowhereAreRefused) {
    fs::create_symlink("missing.qlr", Path("dangling.qlr"));
    fs::create_symlink("loop-b.qlr", Path("loop-a.qlr"));
    fs::create_symlink("loop-a.qlr", Path("loop-b.qlr"));
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {{"dangling.qlr", "ссылка указывает на несуществующий файл"}, {"loop-a.qlr", "петлю"}};
    for (const auto& c : cases) {
        const std::string problem = QlrFile::SaveProblem(m_doc, Path(c.name)).Text();
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.name << ": " << problem;
        EXPECT_TRUE(fs::is_symlink(Path(c.name))) << c.name;
    }
    EXPECT_FALSE(fs::exists(Path("missing.qlr")));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"dangling.qlr", "loop-a.qlr", "loop-b.qlr"}));
}

TEST(StudyMarks, NonFiniteMarkIsNotStored) {
    CQuellorDoc doc;
    doc.OnNewDocument();
    const float inf = std::numeric_limits<float>::infinity();
    for (const auto& [x, y] : {std::pair{inf, 1.0f}, {1.0f, -inf}, {std::nanf(""), 1.0f}})
        EXPECT_EQ(doc.AddMark(x, y), 0) << x << ", " << y;
    EXPECT_EQ(doc.m_markCount, 0);
    EXPECT_FALSE(doc.m_modified);
}

} // namespace
