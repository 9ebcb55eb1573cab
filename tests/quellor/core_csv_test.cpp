// The tables for spreadsheets: fields quoted by the rules of RFC 4180, single-precision values that read
// back to the same float, the marks in marking order, and a class's grade rows.
#include "ClassGradeTable.h"
#include "CsvText.h"
#include "QlrFile.h"
#include "QuellorDoc.h"
#include "QuellorMarks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Cuts at every separator and knows nothing of quotes, so a quoted field holding a comma comes
// apart and the caller must rejoin it. An empty text gives no fields.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(text);
    while (std::getline(in, field, separator))
        fields.push_back(field);
    // getline reports no empty field after a final separator: "a," would give only "a". Adding it
    // here keeps the field count right and lets callers see that a text ended with a line end.
    if (!text.empty() && text.back() == separator)
        fields.push_back("");
    return fields;
}

// A comma, a quote, a line feed or a carriage return forces quotes, and an inner quote is doubled.
// Spaces, Cyrillic letters and an empty text leave the field bare.
TEST(CsvTextTest, FieldsAreQuotedOnlyWhenTheyMustBe) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"study.qlr", "study.qlr"},       {"", ""},
        {"a,b.qlr", "\"a,b.qlr\""},       {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""}, {"cr\rhere", "\"cr\rhere\""},
        {"Потенциал", "Потенциал"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvText::Field(c.text), c.field) << c.text;
    // The empty last field still gets its comma before it, and the record ends in CR LF.
    EXPECT_EQ(CsvText::Record({"a", "b,c", ""}), "a,\"b,c\",\r\n");
}

// The values include both ends of the float range and 1e-45f, which rounds to the smallest
// subnormal, where too few digits or a flush to zero would show.
TEST(CsvTextTest, NumbersReadBackToTheSameFloatWithAPoint) {
    const float values[] = {0.0f,    -0.0f,    1.0f,    2.625f, -0.875f,      229.00916f, 1.0f / 3.0f,
                            FLT_MAX, -FLT_MAX, FLT_MIN, 1e-45f, 123456789.0f, 3.4e-7f};
    for (float value : values) {
        const std::string text = CsvText::Number(value);
        // A decimal comma would split the number into two fields.
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
        // −0.0f compares equal to 0.0f, so the equality above would miss a lost sign.
        EXPECT_EQ(std::signbit(std::strtof(text.c_str(), nullptr)), std::signbit(value)) << text;
    }
    EXPECT_EQ(CsvText::Number(2.625f), "2.625");
}

// A failed load is reported with EXPECT because the ASSERT macros return without a value and
// cannot stand in a function that returns a document.
CQuellorDoc Study() {
    CQuellorDoc doc;
    doc.OnNewDocument();
    EXPECT_EQ(QlrFile::LoadProblem(LAB_TEST_DATA "/quellor/data/study.qlr", doc).Text(), "");
    return doc;
}

TEST(QuellorMarksTest, MarksInMarkingOrderToFullPrecision) {
    const CQuellorDoc doc = Study();
    // Splitting at the line feed leaves the carriage return on each record's last field, hence
    // "model\r" and "course\r" below.
    const std::vector<std::string> records = Split(QuellorMarks::Csv(doc), '\n');
    ASSERT_EQ(records.size(), std::size_t(doc.m_markCount + 2)); // the header, the marks, the end
    EXPECT_EQ(records[0], "n,x_m,y_m,potential_V,model\r");
    for (int i = 1; i <= doc.m_markCount; ++i) {
        const std::vector<std::string> fields = Split(records[i], ',');
        ASSERT_EQ(fields.size(), 5u) << records[i];
        EXPECT_EQ(fields[0], std::to_string(i));
        EXPECT_EQ(std::strtof(fields[1].c_str(), nullptr), doc.m_markX[i]);
        EXPECT_EQ(std::strtof(fields[2].c_str(), nullptr), doc.m_markY[i]);
        EXPECT_EQ(std::strtof(fields[3].c_str(), nullptr), doc.m_markPotential[i]);
        EXPECT_EQ(fields[4], "course\r");
    }
    // With no marks the table is still valid: the header alone.
    CQuellorDoc empty;
    empty.OnNewDocument();
    EXPECT_EQ(QuellorMarks::Csv(empty), "n,x_m,y_m,potential_V,model\r\n");
}

// A study whose computed potentials are set by hand: each entry's deviation in whole per cent is known
// without the program's arithmetic.
CQuellorDoc Graded() {
    CQuellorDoc doc;
    doc.OnNewDocument();
    doc.m_potentialMax = 8, doc.m_enteredMax = 9;           // 12.5 %: a tie, to even
    doc.m_potentialMin = -8, doc.m_enteredMin = -9.000001f; // 9.00000095 V: just past the tie
    // The second and third levels are 0 V, where a relative deviation has no divisor.
    const float computed[8] = {-200, 0, 0, 64, 100, 300, 400, 1000};
    const float entered[8] = {-224, 0, 1, 48, 100.25f, 299, 600, -1000};
    const int ok[9] = {1, 1, 1, 0, 0, 1, 1, 1, 0};
    for (int i = 0; i < 8; ++i)
        doc.m_potentialLevel[i] = computed[i], doc.m_enteredLevel[i] = entered[i];
    std::copy(std::begin(ok), std::end(ok), doc.m_answerOk);
    doc.m_markCount = 2;
    return doc;
}

TEST(ClassGradeTableTest, RowsOfEntriesComputedValuesDeviationsAndGradesThenTheSummary) {
    const CQuellorDoc doc = Graded();
    CQuellorDoc refused = Graded();
    refused.m_answerOk[0] = 0;
    refused.m_answerOk[5] = 0; // line 5
    ClassGradeTable table;
    table.AddStudy("a,b.qlr", doc);
    // The unreadable file goes between the two studies, so its row shows that the order of adding
    // is kept.
    table.AddUnreadable("c.qlr", "empty file");
    table.AddStudy("d.qlr", refused);
    // The deviations: 12.5 % to 12, 12.5000119 % to 13, 24/200 = 12 %, against 0 V exact (0) or
    // nothing, 16/64 = 25 %, 0.25 %, 1/300 = 0.33 %, 50 %, 200 %.
    std::vector<std::string> studyRow = {"a,b.qlr", "9", "8", "12", "-9.000001", "-8", "13", "1"};
    // Each line has its entry, computed value, deviation and grade. Against 0 V an entry of 0
    // deviates by 0, while an entry of 1 leaves the deviation empty.
    const std::vector<std::string> lineCells[8] = {
        {"-224", "-200", "12", "1"}, {"0", "0", "0", "1"},         {"1", "0", "", "0"},
        {"48", "64", "25", "0"},     {"100.25", "100", "0", "1"},  {"299", "300", "0", "1"},
        {"600", "400", "50", "1"},   {"-1000", "1000", "200", "0"}};
    for (const std::vector<std::string>& cells : lineCells)
        studyRow.insert(studyRow.end(), cells.begin(), cells.end());
    // Five accepted lines, two marks and an empty error cell. The extremes' grade is not counted
    // among the lines.
    studyRow.insert(studyRow.end(), {"5", "2", ""});
    for (auto format : {ClassGradeTable::Format::Text, ClassGradeTable::Format::Csv}) {
        const bool csv = format == ClassGradeTable::Format::Csv;
        const char separator = csv ? ',' : '\t';
        const std::string end = csv ? "\r\n" : "\n";
        std::vector<std::string> lines = Split(table.Table(format), '\n');
        ASSERT_EQ(lines.back(), "");
        lines.pop_back();
        ASSERT_EQ(lines.size(), 5u); // the headings, three studies, the summary
        for (std::string& line : lines) {
            // Split took the line feed away, so it is put back to check the whole line end, which
            // is then cut off. In the text format a stray carriage return would stay in the last
            // cell and fail the comparisons.
            line += '\n';
            ASSERT_TRUE(line.ends_with(end)) << line;
            line.resize(line.size() - end.size());
        }
        const std::vector<std::string> names = Split(lines[0], separator);
        ASSERT_EQ(names.size(), 43u);
        EXPECT_EQ(names[1], "max_entered_V");
        EXPECT_EQ(names[7], "ok_extremes");
        EXPECT_EQ(names[8], "line1_entered_V");
        EXPECT_EQ(names[22], "line4_deviation_pct");
        EXPECT_EQ(names[39], "ok_line8");
        EXPECT_EQ(names[40], "accepted_lines");
        EXPECT_EQ(names[42], "error");
        std::vector<std::string> fields = Split(lines[1], separator);
        if (csv) { // the quoted name holds a comma
            ASSERT_EQ(fields[0] + "," + fields[1], "\"a,b.qlr\"");
            // Split cut the quoted name in two; dropping the first half and restoring the name
            // lines the columns up again.
            fields.erase(fields.begin());
            fields[0] = "a,b.qlr";
        }
        EXPECT_EQ(fields, studyRow);
        const std::vector<std::string> unreadable = Split(lines[2], separator);
        ASSERT_EQ(unreadable.size(), names.size()) << lines[2];
        EXPECT_EQ(unreadable.front(), "c.qlr");
        EXPECT_EQ(unreadable.back(), "empty file");
        // All 43 cells are there, and all but the name and the error are empty.
        EXPECT_EQ(std::count(unreadable.begin(), unreadable.end(), ""), 41);
        const std::vector<std::string> refusedRow = Split(lines[3], separator);
        EXPECT_EQ(refusedRow[7], "0");
        EXPECT_EQ(refusedRow[27], "0"); // ok_line5
        EXPECT_EQ(refusedRow[40], "4");
        // The summary: of the two studies read (the unreadable one in no count), how many accepted each.
        const std::vector<std::string> summary = Split(lines[4], separator);
        ASSERT_EQ(summary.size(), names.size()) << lines[4];
        EXPECT_EQ(summary[0], "summary: accepted of 2 studies read (1 not read)");
        for (std::size_t c = 1; c < names.size(); ++c) {
            const std::string& name = names[c];
            const char* count = name == "ok_extremes" || name == "ok_line5"                      ? "1"
                                : name == "ok_line3" || name == "ok_line4" || name == "ok_line8" ? "0"
                                : name.starts_with("ok_")                                        ? "2"
                                                                                                 : "";
            EXPECT_EQ(summary[c], count) << names[c];
        }
    }
}

} // namespace
