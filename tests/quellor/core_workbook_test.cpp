// The tables of a workbook before any file format: single-precision values as their shortest decimal,
// the widths their display formats need, the grades' sheet with the CSV's columns; and the atomic
// writer's form for a library that writes a named file.
#include "AtomicFile.h"
#include "ClassGradeTable.h"
#include "CsvText.h"
#include "QlrFile.h"
#include "QuellorDoc.h"
#include "SpreadsheetBook.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The expected values are double literals compared by exact equality, so a plain widening cast
// from float, which keeps the float's binary error, would fail the finite cases.
TEST(SpreadsheetBookTest, FloatsAreTheirShortestDecimal) {
    // 352.30032f is 352.300323486328125 as a double; the cell holds 352.30032, what CSV writes.
    EXPECT_EQ(double(352.30032f), 352.300323486328125);
    EXPECT_EQ(SpreadsheetBook::FloatValue(352.30032f), 352.30032);
    EXPECT_EQ(SpreadsheetBook::FloatValue(0.02f), 0.02);
    EXPECT_EQ(SpreadsheetBook::FloatValue(-1.939176e-09f), -1.939176e-09);
    // The cell's text must match CsvText::Number digit for digit, because the grades' sheet is
    // later compared with the CSV as text.
    EXPECT_EQ(SpreadsheetBook::Text(SpreadsheetBook::FloatValue(352.30032f)), CsvText::Number(352.30032f));
    EXPECT_TRUE(std::isinf(SpreadsheetBook::FloatValue(std::numeric_limits<float>::infinity())));
}

TEST(SpreadsheetBookTest, CellTexts) {
    EXPECT_EQ(SpreadsheetBook::Text(2.5), "2.5");
    EXPECT_EQ(SpreadsheetBook::Text(3.0), "3");
    // This value has 16 significant digits, so a text cut to 15 would fail here.
    EXPECT_EQ(SpreadsheetBook::Text(0.009386526124036208), "0.009386526124036208");
    EXPECT_EQ(SpreadsheetBook::Text(std::nan("")), "");
    EXPECT_EQ(SpreadsheetBook::Text(SpreadsheetBook::Cell()), "");
    EXPECT_EQ(SpreadsheetBook::Text("принято"), "принято");
    // A cell made from NaN stops being a number at construction, which is why its text above is
    // empty and not "nan".
    EXPECT_FALSE(SpreadsheetBook::Cell(std::nan("")).IsNumber());
}

// A width counts sign, point and exponent as well as digits: -1.126E-12 needs one character more
// than 9.725E+10 for its sign. The format has no say over a text cell, and an empty cell takes no
// width.
TEST(SpreadsheetBookTest, WidthsAsTheFormatsShowTheNumbers) {
    struct Case {
        SpreadsheetBook::Cell cell;
        const char* format;
        std::size_t width;
    };
    // The Cyrillic case holds 14 letters of two UTF-8 bytes each, two spaces and a digit: 17
    // characters but 31 bytes, so a width taken from the string's size would fail.
    for (const Case& c : {Case{97254990452.67453, "0.000E+00", 9},   // 9.725E+10
                          Case{-1.126e-12, "0.000E+00", 10},         // -1.126E-12
                          Case{-2200.25, "0.00", 8},                 // -2200.25
                          Case{229.00916, "0.0", 5},                 // 229.0
                          Case{2.625, "0.00", 4},                    // 2.63 (or 2.62)
                          Case{3.0, "0", 1},                         // 3
                          Case{4.48963396251809e-05, "General", 15}, // 4.489633963E-05, ten digits
                          Case{1500.5, "General", 6},                // 1500.5
                          Case{"Потенциал Линии 1", "0", 17},        // characters, not bytes
                          Case{SpreadsheetBook::Cell(), "0.00", 0}})
        EXPECT_EQ(SpreadsheetBook::ShownWidth(c.cell, c.format), c.width) << SpreadsheetBook::Text(c.cell);
}

TEST(SpreadsheetBookTest, SheetsStayWhereTheyAreAsMoreAreAdded) {
    SpreadsheetBook book;
    // The reference is kept across a hundred further additions. A container that moves its
    // elements as it grows, such as std::vector, would leave it dangling.
    SpreadsheetBook::Sheet& first = book.AddSheet("a", {{"x"}});
    for (int i = 0; i < 100; ++i)
        book.AddSheet("s" + std::to_string(i), {});
    first.AddRow() = {1.0};
    // Reading through the book shows that the row written through the old reference went into the
    // book's own first sheet.
    EXPECT_EQ(book.sheets().front().rows.size(), 1u);
    // The column was given a heading alone, so this is the default format.
    EXPECT_EQ(book.sheets().front().columns.front().format, "General");
}

// The grades' sheet has the CSV's headings and, row for row (the summary too), the CSV's numbers.
TEST(SpreadsheetBookTest, GradesSheetHoldsTheCsvsNumbers) {
    CQuellorDoc doc;
    doc.OnNewDocument();
    // An empty problem text means the study was loaded. The test stops otherwise, since the
    // figures below come from it.
    ASSERT_EQ(QlrFile::LoadProblem(LAB_TEST_DATA "/quellor/data/study.qlr", doc).Text(), "");
    ClassGradeTable table;
    table.AddStudy("study.qlr", doc);
    table.AddUnreadable("bad.qlr", "no study");
    SpreadsheetBook book;
    table.AddSheet(book);
    ASSERT_EQ(book.sheets().size(), 1u);
    const SpreadsheetBook::Sheet& sheet = book.sheets().front();
    EXPECT_EQ(sheet.name, "grades");
    std::string csv;
    for (const SpreadsheetBook::Column& column : sheet.columns)
        csv += (csv.empty() ? "" : ",") + column.heading;
    csv += "\r\n";
    // One row for the study, one for the unreadable file and one for the summary. The rows are
    // indexed below, so a wrong count ends the test.
    ASSERT_EQ(sheet.rows.size(), 3u);
    // The CSV is rebuilt from the cells. A comma goes in only once the row already has text, so
    // this relies on the first cell of each row not being empty.
    for (const std::vector<SpreadsheetBook::Cell>& row : sheet.rows) {
        std::string fields;
        for (const SpreadsheetBook::Cell& cell : row)
            fields += (fields.empty() ? "" : ",") + SpreadsheetBook::Text(cell);
        csv += fields + "\r\n";
    }
    EXPECT_EQ(csv, table.Table(ClassGradeTable::Format::Csv));
    EXPECT_EQ(sheet.rows[0][1].number, 1500.5); // entered maximum, by the fixture's own value
    EXPECT_EQ(sheet.rows[0][1].kind, SpreadsheetBook::Cell::Kind::Number);
    // The unreadable file still has its row, but its maximum is an empty cell and not a zero that
    // could pass for an entry.
    EXPECT_EQ(sheet.rows[1][1].kind, SpreadsheetBook::Cell::Kind::Empty);
    EXPECT_EQ(sheet.columns[3].format, "0"); // the deviation in whole per cent
}

class AtomicProducerTest : public testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test processes that run at the same time out of each other's
        // directory.
        m_dir = fs::temp_directory_path() / ("atomic-producer-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        m_path = (m_dir / "book.xlsx").string();
        // The stream is a temporary, closed at the end of this statement, so "old" is on disk
        // before the mode is set. The mode is set explicitly because the one given at creation
        // depends on the umask.
        std::ofstream(m_path) << "old";
        ::chmod(m_path.c_str(), 0640);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string Contents() const {
        // The path is opened anew on each call, so this reads whichever file stands under the name
        // now, even after a replacement.
        std::ifstream in(m_path);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The file alone gives 1; a temporary left beside it would make it 2.
    std::size_t Entries() const { return std::size_t(std::distance(fs::directory_iterator(m_dir), {})); }

    fs::path m_dir;
    std::string m_path;
};

TEST_F(AtomicProducerTest, WhatTheProducerWroteReplacesTheFileWithItsMode) {
    std::string written;
    const AtomicFile::Result result = AtomicFile::Write(m_path, [&](const std::string& temporary) {
        written = temporary;
        std::FILE* file = std::fopen(temporary.c_str(), "wb"); // as the library opens it
        std::fputs("new", file);
        // The producer reports 0 or an errno value. Buffered data may reach the disk only in
        // fclose, so its result decides.
        return std::fclose(file) == 0 ? 0 : errno;
    });
    ASSERT_TRUE(result.Ok()) << AtomicFile::Describe(result);
    // The temporary must lie in the target's own directory: a rename is atomic only within one
    // file system.
    EXPECT_EQ(fs::path(written).parent_path(), m_dir);
    EXPECT_EQ(Contents(), "new");
    EXPECT_EQ(fs::status(m_path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicProducerTest, AFailedProducerLeavesTheOldFileAndNoTemporary) {
    // The producer writes part of its data and then reports a full disk, so there is a
    // half-written temporary to clear away.
    const AtomicFile::Result result = AtomicFile::Write(m_path, [](const std::string& temporary) {
        std::FILE* file = std::fopen(temporary.c_str(), "wb");
        std::fputs("half", file);
        std::fclose(file);
        return ENOSPC;
    });
    EXPECT_EQ(result.failure, AtomicFile::Failure::Write);
    // The description is the system's own message for the code that the producer returned.
    EXPECT_EQ(AtomicFile::Describe(result), "No space left on device");
    EXPECT_EQ(Contents(), "old");
    EXPECT_EQ(Entries(), 1u);
}

} // namespace
