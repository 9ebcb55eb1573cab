// The tables for spreadsheets: fields quoted by the rules of RFC 4180, single-precision values that read
// back to the same float, the marks in marking order, and a class's grade rows.
#include "CsvText.h"
#include "QlrFile.h"
#include "QuellorDoc.h"
#include "QuellorGrades.h"
#include "QuellorMarks.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(text);
    while (std::getline(in, field, separator))
        fields.push_back(field);
    if (!text.empty() && text.back() == separator)
        fields.push_back("");
    return fields;
}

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
    EXPECT_EQ(CsvText::Record({"a", "b,c", ""}), "a,\"b,c\",\r\n");
}

TEST(CsvTextTest, NumbersReadBackToTheSameFloatWithAPoint) {
    const float values[] = {0.0f,    -0.0f,    1.0f,    2.625f, -0.875f,      229.00916f, 1.0f / 3.0f,
                            FLT_MAX, -FLT_MAX, FLT_MIN, 1e-45f, 123456789.0f, 3.4e-7f};
    for (float value : values) {
        const std::string text = CsvText::Number(value);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
        EXPECT_EQ(std::signbit(std::strtof(text.c_str(), nullptr)), std::signbit(value)) << text;
    }
    EXPECT_EQ(CsvText::Number(2.625f), "2.625");
}

CQuellorDoc Study() {
    CQuellorDoc doc;
    doc.OnNewDocument();
    EXPECT_EQ(QlrFile::Load(LAB_TEST_DATA "/quellor/data/study.qlr", doc), "");
    return doc;
}

TEST(QuellorMarksTest, MarksInMarkingOrderToFullPrecision) {
    const CQuellorDoc doc = Study();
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
    CQuellorDoc empty;
    empty.OnNewDocument();
    EXPECT_EQ(QuellorMarks::Csv(empty), "n,x_m,y_m,potential_V,model\r\n");
}

TEST(QuellorGradesTest, RowsOfEntriesGradesAndCountsLineUpWithTheHeader) {
    const CQuellorDoc doc = Study();
    for (auto format : {QuellorGrades::Format::Text, QuellorGrades::Format::Csv}) {
        const char separator = format == QuellorGrades::Format::Csv ? ',' : '\t';
        const std::string end = format == QuellorGrades::Format::Csv ? "\r\n" : "\n";
        std::string header = QuellorGrades::Header(format), row = QuellorGrades::Row(format, "a,b.qlr", doc),
                    failed = QuellorGrades::FailedRow(format, "c.qlr", "empty file");
        for (std::string* line : {&header, &row, &failed}) {
            ASSERT_TRUE(line->ends_with(end)) << *line;
            line->resize(line->size() - end.size());
        }
        const std::vector<std::string> names = Split(header, separator);
        ASSERT_EQ(names.size(), 23u);
        std::vector<std::string> fields = Split(row, separator);
        if (format == QuellorGrades::Format::Csv) { // the quoted name holds a comma
            ASSERT_EQ(fields[0] + "," + fields[1], "\"a,b.qlr\"");
            fields.erase(fields.begin());
            fields[0] = "a,b.qlr";
        }
        ASSERT_EQ(fields.size(), names.size()) << row;
        EXPECT_EQ(fields[0], "a,b.qlr");
        EXPECT_EQ(std::strtof(fields[1].c_str(), nullptr), doc.m_enteredMax);
        EXPECT_EQ(std::strtof(fields[2].c_str(), nullptr), doc.m_enteredMin);
        int accepted = 0;
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(std::strtof(fields[3 + i].c_str(), nullptr), doc.m_enteredLevel[i]) << names[3 + i];
            accepted += doc.m_answerOk[i + 1];
        }
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(fields[11 + i], std::to_string(doc.m_answerOk[i])) << names[11 + i];
        EXPECT_EQ(fields[20], std::to_string(accepted));
        EXPECT_EQ(fields[21], std::to_string(doc.m_markCount));
        EXPECT_EQ(fields[22], "");
        const std::vector<std::string> refused = Split(failed, separator);
        ASSERT_EQ(refused.size(), names.size()) << failed;
        EXPECT_EQ(refused.front(), "c.qlr");
        EXPECT_EQ(refused.back(), "empty file");
    }
}

} // namespace
