/*
 * Builds spreadsheet books from a study document and writes them to disk. One entry point makes a
 * book with the marked points alone, the other a book with the line, the work field, the
 * coefficient tables, the results, the graded answers and the marks; both hand the book to helpers
 * that append one sheet apiece. The helpers read what the document holds at the moment of the call
 * and keep no state of their own. Saving is a separate step that takes a finished book.
 */
#include "QuellorWorkbook.h"

#include "CoreMessageText.h"

#include "QuellorDoc.h"

#include <XlsxFile.h>

#include <QCoreApplication>
#include <QFile>

namespace {

// The translation context of the workbook's texts.
struct Text {
    // Gives the free functions below a static tr() in the context QuellorWorkbook, which they
    // would not have outside a QObject class.
    Q_DECLARE_TR_FUNCTIONS(QuellorWorkbook)
};

using Cell = SpreadsheetBook::Cell;
using Columns = std::vector<SpreadsheetBook::Column>;

// The display formats of the program's texts: "%.3e" of the result dialogs, "%3.2f" and "%4.1f" of
// the parameter panel's marked points, "%g"-like numbers of the entries and the report.
constexpr const char* kScientific = "0.000E+00";
// Rounds on display only: a mark at 0.126 m reads 0.13, while the cell keeps the number passed in.
constexpr const char* kCoordinate = "0.00";
constexpr const char* kPotential = "0.0";
// For row and wire numbers, which are stored as doubles.
constexpr const char* kWhole = "0";
constexpr const char* kGeneral = "General";

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// Floats of the document go through here instead of being widened directly, since 0.1f as a plain
// double is 0.10000000149.
double Value(float value) {
    return SpreadsheetBook::FloatValue(value);
}

// A coefficient table as its dialog shows it: row j, then in column i element (i, j).
void AddMatrix(SpreadsheetBook& book, const char* symbol, const QString& unit, const double (&matrix)[4][4]) {
    // Indices run from 1 to 3; row 0 and column 0 of the array are not exported.
    Columns columns = {{"j", kWhole}};
    for (int i = 1; i <= 3; ++i)
        columns.push_back(
            {Utf8(QString("%1(%2,j), %3").arg(QString::fromUtf8(symbol)).arg(i).arg(unit)), kScientific});
    // The symbol is both the sheet's name and the start of its column titles, so two tables of one
    // book need different symbols.
    SpreadsheetBook::Sheet& sheet = book.AddSheet(symbol, columns);
    for (int j = 1; j <= 3; ++j) {
        std::vector<Cell>& row = sheet.AddRow();
        row.push_back(double(j));
        // The first index moves along the row: matrix[2][1] lands in the row j = 1 under the title
        // with 2,j.
        for (int i = 1; i <= 3; ++i)
            row.push_back(matrix[i][j]);
    }
}

// A vector becomes a single row of three values, elements 1 to 3, with no leading number column.
void AddVector(SpreadsheetBook& book, const char* symbol, const QString& unit, const double (&vector)[4]) {
    Columns columns;
    for (int i = 1; i <= 3; ++i)
        columns.push_back(
            {Utf8(QString("%1(%2), %3").arg(QString::fromUtf8(symbol)).arg(i).arg(unit)), kScientific});
    std::vector<Cell>& row = book.AddSheet(symbol, columns).AddRow();
    for (int i = 1; i <= 3; ++i)
        row.push_back(vector[i]);
}

void AddLine(SpreadsheetBook& book, const CQuellorDoc& doc) {
    const LineParameters line = doc.GetLineParameters();
    SpreadsheetBook::Sheet& sheet =
        book.AddSheet(Utf8(Text::tr("Линия")), {{Utf8(Text::tr("Провод")), kWhole},
                                                {Utf8(Text::tr("X, м")), kGeneral},
                                                {Utf8(Text::tr("Y, м")), kGeneral},
                                                {Utf8(Text::tr("Потенциал, В")), kGeneral},
                                                {Utf8(Text::tr("Радиус, м")), kGeneral}});
    // Wires are stored from 0 but numbered from 1, and the one radius of the line is repeated in
    // the three rows.
    for (int k = 0; k < 3; ++k)
        sheet.AddRow() = {double(k + 1), Value(line.wireX[k]), Value(line.wireY[k]),
                          Value(line.wirePotential[k]), Value(line.radius)};
    // The given point has only a label and coordinates; its row ends before the potential and
    // radius columns.
    sheet.AddRow() = {Utf8(Text::tr("Заданная точка")), Value(line.pointX), Value(line.pointY)};
}

void AddWorkField(SpreadsheetBook& book, const CQuellorDoc& doc) {
    const WorkField field = doc.GetWorkField();
    SpreadsheetBook::Sheet& sheet =
        book.AddSheet(Utf8(Text::tr("Рабочее поле")), {{"", kGeneral},
                                                       {Utf8(Text::tr("Минимум, м")), kGeneral},
                                                       {Utf8(Text::tr("Максимум, м")), kGeneral}});
    sheet.AddRow() = {std::string("X"), Value(field.xMin), Value(field.xMax)};
    sheet.AddRow() = {std::string("Y"), Value(field.yMin), Value(field.yMax)};
}

// The rows have different units, so the unit stands in the label and the value column keeps the
// general format.
void AddFieldQuantities(SpreadsheetBook& book, const CQuellorDoc& doc) {
    SpreadsheetBook::Sheet& sheet =
        book.AddSheet(Utf8(Text::tr("Поле и линия")),
                      {{Utf8(Text::tr("Величина")), kGeneral}, {Utf8(Text::tr("Значение")), kGeneral}});
    sheet.AddRow() = {Utf8(Text::tr("Энергия Поля  (Дж/м)")), doc.m_energy};
    sheet.AddRow() = {Utf8(Text::tr("Мощность Потерь (Вт/м)")), doc.m_lossPower};
    sheet.AddRow() = {Utf8(Text::tr("Потенциал Заданной Точки (В)")), Value(doc.m_pointPotential)};
}

// A computed potential beside the student's entry, how far off the entry is, and its grade.
std::vector<Cell> GradedRow(const QString& label, float computed, float entered, int ok) {
    // The deviation is signed, entry minus computed value: 98.5 entered against 100 gives -1.5.
    // Both are converted before subtracting, so the difference is taken in double. Only a grade of
    // exactly 1 reads as accepted.
    return {Utf8(label), Value(computed), Value(entered), Value(entered) - Value(computed),
            Utf8(ok == 1 ? Text::tr("принято") : Text::tr("не принято"))};
}

void AddPotentials(SpreadsheetBook& book, const CQuellorDoc& doc) {
    SpreadsheetBook::Sheet& sheet =
        book.AddSheet(Utf8(Text::tr("Потенциалы линий")), {{"", kGeneral},
                                                           {Utf8(Text::tr("Вычислено, В")), kGeneral},
                                                           {Utf8(Text::tr("Введено, В")), kGeneral},
                                                           {Utf8(Text::tr("Отклонение, В")), kGeneral},
                                                           {Utf8(Text::tr("Оценка")), kGeneral}});
    for (int i = 0; i < 8; ++i)
        sheet.rows.push_back(GradedRow(Text::tr("Потенциал Линии %1").arg(i + 1), doc.m_potentialLevel[i],
                                       doc.m_enteredLevel[i], doc.m_answerOk[i + 1]));
    // Grade 0 is shared by the maximum and the minimum, so these two rows always show the same
    // verdict.
    sheet.rows.push_back(GradedRow(Text::tr("Максимальный Потенциал"), doc.m_potentialMax, doc.m_enteredMax,
                                   doc.m_answerOk[0]));
    sheet.rows.push_back(GradedRow(Text::tr("Минимальный Потенциал"), doc.m_potentialMin, doc.m_enteredMin,
                                   doc.m_answerOk[0]));
}

// The marks as the CSV has them, the model of their potentials in a last column, so that sheets of both
// models can be put together.
void AddMarks(SpreadsheetBook& book, const CQuellorDoc& doc, FieldModel model) {
    SpreadsheetBook::Sheet& sheet =
        book.AddSheet(Utf8(Text::tr("Точки")), {{Utf8(Text::tr("№")), kWhole},
                                                {Utf8(Text::tr("X, м")), kCoordinate},
                                                {Utf8(Text::tr("Y, м")), kCoordinate},
                                                {Utf8(Text::tr("Потенциал, В")), kPotential},
                                                {Utf8(Text::tr("Модель")), kGeneral}});
    // Marks count from 1, with the last at m_markCount; with no marks the sheet has its column
    // titles and no rows.
    for (int i = 1; i <= doc.m_markCount; ++i)
        sheet.AddRow() = {double(i), Value(doc.m_markX[i]), Value(doc.m_markY[i]),
                          Value(doc.MarkPotential(i, model)), FieldModelName(model)};
}

} // namespace

SpreadsheetBook QuellorWorkbook::Marks(const CQuellorDoc& doc, FieldModel model) {
    SpreadsheetBook book;
    AddMarks(book, doc, model);
    return book;
}

// The order of the calls is the order in which the sheets are added.
SpreadsheetBook QuellorWorkbook::Tables(const CQuellorDoc& doc) {
    SpreadsheetBook book;
    AddLine(book, doc);
    AddWorkField(book, doc);
    AddMatrix(book, "α", Text::tr("м/Ф"), doc.m_alpha);
    AddMatrix(book, "β", Text::tr("Ф/м"), doc.m_betta);
    AddVector(book, "τ", Text::tr("Кл/м"), doc.m_tau);
    AddMatrix(book, "C", Text::tr("Ф/м"), doc.m_C);
    AddMatrix(book, "G", Text::tr("См/м"), doc.m_G);
    AddVector(book, "I", Text::tr("А/м"), doc.m_I);
    AddFieldQuantities(book, doc);
    AddPotentials(book, doc);
    // The marks are given in the course model whatever model a view shows; Marks() is the way to
    // get them in another.
    AddMarks(book, doc, FieldModel::Course);
    return book;
}

// The path is converted to the platform's file name encoding, so that names with Cyrillic letters
// reach the writer in the form the file system expects. The writer's result is returned as text,
// and showing it is left to the caller.
QString QuellorWorkbook::Save(const SpreadsheetBook& book, const QString& path) {
    return CoreMessageText(XlsxFile::Write(book, QFile::encodeName(path).toStdString()));
}
