"""Reads the programs' workbooks (.xlsx) back with openpyxl, a reader of its own, and compares them with
what the programs print as CSV and JSON.

  workbook_check.py quellor-tables BOOK REPORT.json MARKS.csv LANG
  workbook_check.py quellor-grades BOOK GRADES.csv
  workbook_check.py journal BOOK JOURNAL.csv N SHEET... ROWS...
                                   the N sheets' names, then for each sheet after the one of all rows the
                                   journal's rows it holds ("1,2,4", numbered from 1)
  workbook_check.py same BOOK OTHER                      the same sheets, headings and values
A number in the file carries 16 significant digits (the writer's "%.16G"); a value given as a float's
shortest text there is exact.
"""
import csv
import json
import struct
import sys

import openpyxl

LXW_DIGITS = "%.16G"


def fail(message):
    sys.exit("FAIL: " + message)


def written(value):
    """The double that the file holds for the program's double: its 16 significant digits."""
    return float(LXW_DIGITS % value)


def as_float32(value):
    return struct.unpack("<f", struct.pack("<f", value))[0]


def float_cell(value):
    """The double of a single-precision value's shortest text (what CSV has and the cell holds)."""
    single = as_float32(value)
    for digits in range(1, 10):
        text = "%.*g" % (digits, single)
        if as_float32(float(text)) == single:
            return float(text)
    fail("no shortest text of %r" % value)


def book(path):
    return openpyxl.load_workbook(path)


def rows_of(sheet):
    return [[cell.value for cell in row] for row in sheet.iter_rows()]


def check_layout(sheet):
    """The header row frozen, each column at least as wide as its heading."""
    if sheet.freeze_panes != "A2":
        fail("%s: frozen at %s" % (sheet.title, sheet.freeze_panes))
    for cell in sheet[1]:
        width = sheet.column_dimensions[cell.column_letter].width
        if cell.value and width < len(str(cell.value)):
            fail("%s: column %s of width %s is narrower than %r" % (sheet.title, cell.column_letter, width,
                                                                      cell.value))


def expect_number(sheet, row, column, value, want):
    if not isinstance(value, (int, float)) or isinstance(value, bool):
        fail("%s row %d column %d: %r is not a number" % (sheet, row, column, value))
    if value != want:
        fail("%s row %d column %d: %r, not %r" % (sheet, row, column, value, want))


def compare_csv(sheet_name, rows, records, numeric):
    """Data rows against CSV records: a numeric field's number, an empty field an empty cell."""
    if len(rows) != len(records):
        fail("%s: %d rows, not %d" % (sheet_name, len(rows), len(records)))
    for r, (row, record) in enumerate(zip(rows, records), start=2):
        for c, field in enumerate(record):
            value = row[c] if c < len(row) else None
            if field == "":
                if value is not None:
                    fail("%s row %d column %d: %r where CSV has nothing" % (sheet_name, r, c + 1, value))
            elif numeric(c):
                expect_number(sheet_name, r, c + 1, value, written(float(field)))
            elif value != field:
                fail("%s row %d column %d: %r, not %r" % (sheet_name, r, c + 1, value, field))


TABLE_SHEETS = {
    "C": ["Линия", "Рабочее поле", "α", "β", "τ", "C", "G", "I", "Поле и линия", "Потенциалы линий", "Точки"],
    "en": ["Line", "Work field", "α", "β", "τ", "C", "G", "I", "Field and line", "Line potentials", "Marks"],
}
MARK_HEADINGS = {"C": ["№", "X, м", "Y, м", "Потенциал, В", "Модель"],
                 "en": ["No.", "X, m", "Y, m", "Potential, V", "Model"]}
UNITS = {"C": {"α": "м/Ф", "β": "Ф/м", "τ": "Кл/м", "C": "Ф/м", "G": "См/м", "I": "А/м"},
         "en": {"α": "m/F", "β": "F/m", "τ": "C/m", "C": "F/m", "G": "S/m", "I": "A/m"}}


def quellor_tables(path, report_path, marks_path, lang):
    wb = book(path)
    report = json.load(open(report_path, encoding="utf-8"))
    if wb.sheetnames != TABLE_SHEETS[lang]:
        fail("sheets %s" % wb.sheetnames)
    for sheet in wb.worksheets:
        check_layout(sheet)
    names = TABLE_SHEETS[lang]
    # The coefficient tables as the dialogs lay them out: row j, column i holds element (i, j).
    for symbol, key in (("α", "alpha"), ("β", "betta"), ("C", "C"), ("G", "G")):
        rows = rows_of(wb[symbol])
        unit = UNITS[lang][symbol]
        if rows[0] != ["j"] + ["%s(%d,j), %s" % (symbol, i, unit) for i in (1, 2, 3)]:
            fail("%s headings %s" % (symbol, rows[0]))
        if len(rows) != 4:
            fail("%s: %d rows" % (symbol, len(rows)))
        for j in (1, 2, 3):
            expect_number(symbol, j + 1, 1, rows[j][0], j)
            for i in (1, 2, 3):
                expect_number(symbol, j + 1, i + 1, rows[j][i], written(report[key][i - 1][j - 1]))
        if wb[symbol]["B2"].number_format != "0.000E+00":
            fail("%s format %s" % (symbol, wb[symbol]["B2"].number_format))
    for symbol, key in (("τ", "tau"), ("I", "I")):
        rows = rows_of(wb[symbol])
        if rows[0] != ["%s(%d), %s" % (symbol, i, UNITS[lang][symbol]) for i in (1, 2, 3)] or len(rows) != 2:
            fail("%s: %s" % (symbol, rows))
        for i in (1, 2, 3):
            expect_number(symbol, 2, i, rows[1][i - 1], written(report[key][i - 1]))
    # The line: wires 1..3 with the common radius, then the given point.
    rows = rows_of(wb[names[0]])
    for k in range(3):
        wire = report["wire"][k]
        want = [k + 1, float_cell(wire["x"]), float_cell(wire["y"]), float_cell(report["wirePotential"][k]),
                float_cell(report["wireRadius"])]
        for c, value in enumerate(want):
            expect_number(names[0], k + 2, c + 1, rows[k + 1][c], value)
    expect_number(names[0], 5, 2, rows[4][1], float_cell(report["pointX"]))
    expect_number(names[0], 5, 3, rows[4][2], float_cell(report["pointY"]))
    rows = rows_of(wb[names[1]])
    for r, axis in ((1, "x"), (2, "y")):
        expect_number(names[1], r + 1, 2, rows[r][1], float_cell(report[axis + "Min"]))
        expect_number(names[1], r + 1, 3, rows[r][2], float_cell(report[axis + "Max"]))
    rows = rows_of(wb[names[8]])
    expect_number(names[8], 2, 2, rows[1][1], written(report["energy"]))
    expect_number(names[8], 3, 2, rows[2][1], written(report["lossPower"]))
    # The graded potentials: computed, entered, and the entry less the computed value.
    rows = rows_of(wb[names[9]])
    if len(rows) != 11:
        fail("graded potentials: %d rows" % len(rows))
    for r in range(1, 11):
        computed, entered, off = rows[r][1:4]
        for c, value in enumerate((computed, entered, off)):
            if not isinstance(value, float) and not isinstance(value, int):
                fail("graded row %d column %d: %r" % (r + 1, c + 2, value))
        if off != written(entered - computed):
            fail("graded row %d: deviation %r of %r and %r" % (r + 1, off, entered, computed))
    # The marks against the CSV export of the same study.
    records = list(csv.reader(open(marks_path, newline="", encoding="utf-8")))
    rows = rows_of(wb[names[10]])
    if rows[0] != MARK_HEADINGS[lang]:
        fail("mark headings %s" % rows[0])
    compare_csv(names[10], rows[1:], records[1:], lambda c: c < 4)
    formats = [wb[names[10]].cell(row=2, column=c).number_format for c in (1, 2, 3, 4)]
    if formats != ["0", "0.00", "0.00", "0.0"]:
        fail("mark formats %s" % formats)
    if not records[1:]:
        fail("the study has no marks to compare")


def quellor_grades(path, csv_path):
    wb = book(path)
    records = list(csv.reader(open(csv_path, newline="", encoding="utf-8")))
    if wb.sheetnames != ["grades"]:
        fail("sheets %s" % wb.sheetnames)
    sheet = wb["grades"]
    check_layout(sheet)
    rows = rows_of(sheet)
    if rows[0] != records[0]:
        fail("headings %s" % rows[0])
    compare_csv("grades", rows[1:], records[1:], lambda c: 0 < c < len(records[0]) - 1)


def journal(path, csv_path, names, series):
    wb = book(path)
    records = list(csv.reader(open(csv_path, newline="", encoding="utf-8")))
    if wb.sheetnames != names:
        fail("sheets %s, not %s" % (wb.sheetnames, names))
    model = records[0][-1] == "Model"
    numeric = lambda c: not (model and c == len(records[0]) - 1)
    for s, sheet in enumerate(wb.worksheets):
        check_layout(sheet)
        rows = rows_of(sheet)
        if rows[0] != records[0]:
            fail("%s headings %s" % (sheet.title, rows[0]))
        if s == 0:
            wanted = records[1:]
        else:
            wanted = [records[int(n)] for n in series[s - 1].split(",")]
        compare_csv(sheet.title, rows[1:], wanted, numeric)
        for r in range(2, len(rows) + 1):
            for c, code in ((2, "0.00"), (3, "0.00"), (4, "0"), (7, "0.000E+00")):
                cell = sheet.cell(row=r, column=c)
                if cell.value is not None and cell.number_format != code:
                    fail("%s %s: format %s, not %s" % (sheet.title, cell.coordinate, cell.number_format, code))


def same(path, other):
    a, b = book(path), book(other)
    if a.sheetnames != b.sheetnames:
        fail("sheets %s and %s" % (a.sheetnames, b.sheetnames))
    for name in a.sheetnames:
        if rows_of(a[name]) != rows_of(b[name]):
            fail("sheet %s differs" % name)


def main():
    command, args = sys.argv[1], sys.argv[2:]
    if command == "quellor-tables":
        quellor_tables(*args)
    elif command == "quellor-grades":
        quellor_grades(*args)
    elif command == "journal":
        count = int(args[2])
        journal(args[0], args[1], args[3:3 + count], args[3 + count:])
    elif command == "same":
        same(*args)
    else:
        fail("unknown check " + command)


main()
