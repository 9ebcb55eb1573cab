/*
 * Writes a workbook through libxlsxwriter into the temporary path that AtomicFile supplies. Write
 * adds the sheets one after another with WriteSheet, sharing one Formats object, and then closes
 * the workbook, which is when the library produces the file. Two guard objects change the
 * surroundings meanwhile: the thread's numeric locale for the whole of Write, and standard error
 * during the close. A refused sheet name is kept apart from system errors, so that it can be
 * reported by name.
 */
#include "XlsxFile.h"

#include "AtomicFile.h"
#include "SpreadsheetBook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <locale.h>
#include <map>
#include <unistd.h>

namespace {

// The C locale's numbers for this thread while the library prints its doubles (with snprintf, where
// a locale of decimal commas would write "2,5" into the file's XML).
class PointDecimals {
public:
    PointDecimals() : m_c(newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr))) {
        // If newlocale failed, m_c is null and the thread keeps its locale; the destructor then
        // has nothing to undo.
        if (m_c)
            m_previous = uselocale(m_c);
    }
    ~PointDecimals() {
        if (!m_c)
            return;
        // The old locale goes back first, because a locale object must not be freed while the
        // thread uses it.
        uselocale(m_previous);
        freelocale(m_c);
    }
    PointDecimals(const PointDecimals&) = delete;
    PointDecimals& operator=(const PointDecimals&) = delete;

private:
    locale_t m_c;
    locale_t m_previous = LC_GLOBAL_LOCALE;
};

// The library prints its own lines of a failure on standard error ("[ERROR] workbook_close(): …"); the
// program says the reason in one line of its own, so those go to /dev/null while it writes.
class QuietStandardError {
public:
    QuietStandardError() {
        // Text already buffered belongs to the real standard error, so it leaves before the
        // descriptor is switched.
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Redirects only when the original was saved, as it could not be restored otherwise. The
        // switch holds for the whole process, other threads included.
        if (m_saved >= 0 && null >= 0)
            dup2(null, STDERR_FILENO);
        if (null >= 0)
            close(null);
    }
    ~QuietStandardError() {
        // Pushes what the library left in the buffer to /dev/null before the real descriptor
        // returns.
        std::fflush(stderr);
        if (m_saved < 0)
            return;
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int m_saved = -1;
};

// The cell formats of one workbook, made once and shared between its sheets. The workbook owns
// them and workbook_close frees them, so this object must not be used after the close.
class Formats {
public:
    explicit Formats(lxw_workbook* workbook) : m_workbook(workbook) {
        m_heading = workbook_add_format(workbook);
        format_set_bold(m_heading);
        format_set_text_wrap(m_heading);
    }
    lxw_format* heading() const { return m_heading; }
    lxw_format* number(const std::string& code) {
        // A reference to the map's slot: a new code gets a null pointer there, which the
        // assignment below fills for later cells.
        lxw_format*& format = m_numbers[code];
        if (!format) {
            format = workbook_add_format(m_workbook);
            format_set_num_format(format, code.c_str());
        }
        return format;
    }

private:
    lxw_workbook* m_workbook;
    lxw_format* m_heading;
    std::map<std::string, lxw_format*> m_numbers;
};

// The widest of the heading and the column's shown cells, plus 2 as margin, capped at kMaxWidth: a
// widest text of 6 characters gives 8, one of 70 gives 60. Rows may be shorter than the header,
// hence the size check.
double ColumnWidth(const SpreadsheetBook::Sheet& sheet, std::size_t column) {
    const SpreadsheetBook::Column& head = sheet.columns[column];
    std::size_t widest = SpreadsheetBook::Characters(head.heading);
    for (const auto& row : sheet.rows)
        if (column < row.size())
            widest = std::max(widest, SpreadsheetBook::ShownWidth(row[column], head.format));
    return std::min(XlsxFile::kMaxWidth, double(widest) + 2);
}

// Returns false when the library gives no worksheet for the name; nothing of that sheet is written
// then.
bool WriteSheet(lxw_workbook* workbook, Formats& formats, const SpreadsheetBook::Sheet& sheet) {
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
    if (!worksheet)
        return false;
    for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
        const auto column = lxw_col_t(c);
        worksheet_set_column(worksheet, column, column, ColumnWidth(sheet, c), nullptr);
        worksheet_write_string(worksheet, 0, column, sheet.columns[c].heading.c_str(), formats.heading());
    }
    worksheet_freeze_panes(worksheet, 1, 0);
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
        // Row 0 holds the headings, so data row 0 lands in worksheet row 1.
        const auto row = lxw_row_t(r + 1);
        for (std::size_t c = 0; c < sheet.rows[r].size(); ++c) {
            const SpreadsheetBook::Cell& cell = sheet.rows[r][c];
            const auto column = lxw_col_t(c);
            // Empty and non-finite cells match neither branch and are left unwritten, while later
            // cells keep their columns.
            if (cell.IsNumber()) {
                // A row may be longer than the header; its extra cells use General. The reference
                // keeps the conditional's temporary string alive until the block ends.
                const std::string& code =
                    c < sheet.columns.size() ? sheet.columns[c].format : std::string("General");
                worksheet_write_number(worksheet, row, column, cell.number, formats.number(code));
            } else if (cell.kind == SpreadsheetBook::Cell::Kind::Text) {
                worksheet_write_string(worksheet, row, column, cell.text.c_str(), nullptr);
            }
        }
    }
    return true;
}

} // namespace

CoreMessage XlsxFile::Write(const SpreadsheetBook& book, const std::string& path) {
    const PointDecimals points;
    CoreMessage refused;
    // The callback answers with an errno value, 0 for success.
    const AtomicFile::Result result = AtomicFile::Write(path, [&](const std::string& temporary) {
        lxw_workbook* workbook = workbook_new(temporary.c_str());
        if (!workbook)
            return ENOMEM;
        Formats formats(workbook);
        // After the first refusal the remaining sheets are skipped, but control still reaches
        // workbook_close, which frees the workbook.
        for (const SpreadsheetBook::Sheet& sheet : book.sheets())
            if (refused.Empty() && !WriteSheet(workbook, formats, sheet))
                refused = {"XlsxFile",
                           LAB_TRANSLATE_NOOP("XlsxFile", "the sheet name \"%1\" is not allowed"),
                           {CoreMessage::Verbatim(sheet.name)}};
        // Cleared so that a value left by an earlier call is not taken for the reason of a failed
        // close.
        errno = 0;
        const QuietStandardError quiet;
        const lxw_error closed = workbook_close(workbook);
        // A refusal makes the write fail even if the close succeeded, so an incomplete workbook is
        // not reported as done.
        if (!refused.Empty())
            return EINVAL;
        if (closed == LXW_NO_ERROR)
            return 0;
        // The return value is taken before quiet's destructor runs, so its calls cannot change the
        // reported errno.
        return errno != 0 ? errno : EIO;
    });
    if (!refused.Empty())
        return refused;
    return AtomicFile::Problem(result);
}
