#include "QuellorGrades.h"

#include "CsvText.h"
#include "QuellorDoc.h"

#include <vector>

namespace {

constexpr int kColumns = 1 + 2 + 8 + 9 + 2 + 1; // name, entries, grades, counts, error

std::string Join(QuellorGrades::Format format, const std::vector<std::string>& fields) {
    if (format == QuellorGrades::Format::Csv)
        return CsvText::Record(fields);
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i > 0 ? "\t" : "") + fields[i];
    return line + "\n";
}

} // namespace

std::string QuellorGrades::Header(Format format) {
    std::vector<std::string> fields = {"file", "entered_max_V", "entered_min_V"};
    for (int i = 1; i <= 8; ++i)
        fields.push_back("line" + std::to_string(i) + "_V");
    fields.push_back("ok_extremes");
    for (int i = 1; i <= 8; ++i)
        fields.push_back("ok_line" + std::to_string(i));
    for (const char* name : {"accepted_lines", "marks", "error"})
        fields.push_back(name);
    return Join(format, fields);
}

std::string QuellorGrades::Row(Format format, const std::string& name, const CQuellorDoc& doc) {
    std::vector<std::string> fields = {name, CsvText::Number(doc.m_enteredMax),
                                       CsvText::Number(doc.m_enteredMin)};
    for (float level : doc.m_enteredLevel)
        fields.push_back(CsvText::Number(level));
    for (int i = 0; i < 9; ++i)
        fields.push_back(std::to_string(doc.m_answerOk[i]));
    fields.push_back(std::to_string(doc.AcceptedLines()));
    fields.push_back(std::to_string(doc.m_markCount));
    fields.push_back("");
    return Join(format, fields);
}

std::string QuellorGrades::FailedRow(Format format, const std::string& name, const std::string& reason) {
    std::vector<std::string> fields(kColumns);
    fields.front() = name;
    fields.back() = reason;
    return Join(format, fields);
}
