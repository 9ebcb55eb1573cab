// The journal's core: readings as the meters show them, the .mtv file, the CSV, the sweep of the
// travel and the plot's series.
#include "BenchLayout.h"
#include "BenchOptions.h"
#include "BenchSweep.h"
#include "BenchTexts.h"
#include "CoilModel.h"
#include "CsvText.h"
#include "Journal.h"
#include "JournalFile.h"
#include "JournalPlot.h"
#include "JournalTable.h"

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The bench after the parameter dialog's U1 trackbar went to `voltage` (ω 314, I1 0.954 A at 100 V).
struct Bench {
    // The parameters go in before Prepare because Prepare lays the bench out from the scale length
    // and the model that ApplyParameters fills. The numbers travel as text, since
    // BenchOptions::Set takes strings.
    explicit Bench(int voltage = 100, int radius = 4) {
        BenchOptions options;
        options.Set("voltage", std::to_string(voltage));
        options.Set("radius", std::to_string(radius));
        options.ApplyParameters(model, layout.m_scaleLength);
        layout.Prepare(900, 700, model);
    }
    // The shift stays in the layout after the call, so a test can ask layout.Distance() for the
    // place of the reading just taken. The row itself is returned by value and outlives a
    // temporary Bench.
    JournalRow At(int shift) {
        layout.m_coilShift = shift;
        return Journal::Reading(model, layout);
    }
    CoilModel model;
    BenchLayout layout;
};

// RFC 4180 records of a CSV text (quoted fields may hold commas, quotes and line ends).
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    // One record with one empty field is open from the start, so back() is valid before the first
    // character is read.
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote inside a quoted field stands for one quote, and ++i skips its second
            // half. In "say ""M""" the last three quotes are such a pair and then the closing one,
            // which gives say "M". This test must come before the one for a closing quote.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                records.back().back() += text[++i];
            else if (c == '"')
                quoted = false;
            else
                records.back().back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            records.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // Only CR and LF together end a record. A lone CR or LF outside quotes falls to the
            // last branch and becomes part of the field, so a wrong line end shows up as a wrong
            // field.
            ++i;
            // The argument is a size: the new record starts with one empty field, as the first one
            // did.
            records.emplace_back(1);
        } else {
            records.back().back() += c;
        }
    }
    // Each CRLF has already opened the next record, so a text with its final CRLF leaves an empty
    // one behind. A text without it would lose its last real record here, and callers must end
    // their text with CRLF.
    records.pop_back(); // after the last CRLF
    return records;
}

// An empty cell becomes NaN rather than 0. As NaN equals nothing, a cell that is empty where a
// number is expected fails the comparison instead of passing as zero.
double Read(const std::string& field) {
    return field.empty() ? std::nan("") : std::strtod(field.c_str(), nullptr);
}

} // namespace

TEST(JournalReading, ThreePositionsAsTheMetersShowThem) {
    Bench bench;
    struct Case {
        int shift;
        double x, u2;
    };
    // The expected figures are the meters' rounded ones. M is checked as their quotient, so at
    // shift 0 it is 2.80 / (314 · 0.95) = 0.0093865 H, where the unrounded 0.954 A would give
    // about 0.00935.
    for (const Case& c : {Case{0, 4.29, 2.80}, Case{100, 10.09, 0.51}, Case{280, 20.52, 0.09}}) {
        const JournalRow row = bench.At(c.shift);
        // The bench's own readings at that place.
        CoilModel shown = bench.model;
        // This is the unrounded place. The row's distance agrees with it only as shown text, while
        // mutualExact below must equal the value computed here, before any rounding to two
        // decimals.
        shown.m_distance = bench.layout.Distance();
        // Assigning m_distance changes nothing else in the model; ComputeU2 brings m_voltage2 and
        // the other derived values up to the new place, so it has to run before they are read.
        shown.ComputeU2();
        EXPECT_EQ(BenchTexts::Distance(row.distance), BenchTexts::Distance(shown.m_distance)) << c.shift;
        EXPECT_EQ(BenchTexts::Voltage2(row.voltage2), BenchTexts::Voltage2(shown.m_voltage2)) << c.shift;
        EXPECT_DOUBLE_EQ(row.distance, c.x);
        EXPECT_DOUBLE_EQ(row.voltage2, c.u2);
        EXPECT_DOUBLE_EQ(row.voltage1, 100);
        EXPECT_DOUBLE_EQ(row.current1, 0.95); // A1 shows 0.954 A as 0.95
        EXPECT_DOUBLE_EQ(row.omega, 314);
        EXPECT_DOUBLE_EQ(row.mutual, c.u2 / (314 * 0.95));
        EXPECT_DOUBLE_EQ(row.mutualExact, shown.ExactMutual());
        EXPECT_EQ(row.radius, 4);
        EXPECT_EQ(row.turns, 670);
        EXPECT_EQ(row.scaleLength, 20);
    }
}

TEST(JournalReading, NoCurrentNoMeasuredInductance) {
    // At 0 V the ammeter reads 0 and U2 / (ω·I1) has no value. NaN marks the missing measurement,
    // while the exact M still has to be a finite number without any current.
    Bench bench(0);
    const JournalRow row = bench.At(0);
    EXPECT_EQ(row.current1, 0);
    EXPECT_TRUE(std::isnan(row.mutual));
    EXPECT_TRUE(std::isfinite(row.mutualExact));
}

TEST(JournalFileFormat, RoundTripByteForByte) {
    Bench bench;
    Journal journal;
    journal.Add(bench.At(0));
    journal.Add(bench.At(130));
    // The temporary bench gives the journal its row with NaN, the case a text format cannot write
    // as a number.
    journal.Add(Bench(0).At(10)); // an M that could not be measured is null
    const std::string written = JournalFile::Write(journal);
    const JournalFile::ReadResult read = JournalFile::Read(written);
    ASSERT_EQ(read.error.Text(), "");
    ASSERT_EQ(read.journal.size(), 3u);
    // The texts are compared instead of the rows, because the NaN in the third row would make even
    // an identical row unequal. It also catches a number that is written differently once it has
    // been read.
    EXPECT_EQ(JournalFile::Write(read.journal), written);
    EXPECT_TRUE(std::isnan(read.journal.rows()[2].mutual));
    // Plain equality, with no tolerance: the file must carry enough digits to restore the same
    // double.
    EXPECT_EQ(read.journal.rows()[1].distance, journal.rows()[1].distance);
    EXPECT_NE(written.find("\"format\": \"mutavi-journal\""), std::string::npos) << written;
}

TEST(JournalFileFormat, EmptyIsAnEmptyJournalAndOtherBytesAreRefused) {
    // Zero bytes count as a journal without rows, not as an error. Three spaces are refused in the
    // table below, so the exception is for a length of zero and not for blank text.
    EXPECT_EQ(JournalFile::Read("").error.Text(), "");
    EXPECT_TRUE(JournalFile::Read("").journal.empty());
    // The smallest row that is accepted: M may be null and the model field may be left out. The
    // refused cases below are made from copies of it, so one altered value is their only
    // difference.
    const std::string row = R"({"x_cm":4.29,"u1_V":100,"omega_per_s":314,"i1_A":0.95,"u2_V":2.8,"m_H":null,)"
                            R"("radius_cm":4,"turns":670,"scale_cm":20,"m_exact_H":0.008})";
    EXPECT_EQ(
        JournalFile::Read(R"({"format":"mutavi-journal","version":1,"rows":[)" + row + "]}").error.Text(),
        "");
    // The reason is a fragment to be found in the message. The binary sample gives its length of
    // 16 because it holds NUL bytes, at which a plain literal would end. Values of the wrong type,
    // such as a format that is a number or an array, must end in a refusal like the rest. Rows are
    // counted from 1, so a bad second row is reported as row 2.
    const struct {
        std::string bytes, reason;
    } refused[] = {
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "no JSON text"},
        {"   ", "no JSON text"},
        {R"({"rows":[]})", "format"},
        {R"([1,2])", "format"},
        {R"({"format":1,"version":1,"rows":[]})", "format"},
        {R"({"format":["mutavi-journal"],"rows":[]})", "format"},
        {R"({"format":"mutavi-journal","version":2,"rows":[]})", "version 2"},
        {R"({"format":"mutavi-journal","rows":[]})", "no version"},
        {R"({"format":"mutavi-journal","version":1})", "no rows"},
        {R"({"format":"mutavi-journal","version":1,"rows":[{"x_cm":1}]})", "row 1: a row lacks u1_V"},
        {R"({"format":"mutavi-journal","version":1,"rows":[)" + row + "," +
             std::string(row).replace(row.find("4.29"), 4, "\"4\"") + "]}",
         "row 2: x_cm is not a number"},
        {R"({"format":"mutavi-journal","version":1,"rows":[)" +
             std::string(row).replace(row.find("\"u1_V\":100"), 10, "\"u1_V\":null") + "]}",
         "u1_V is not a number"},
    };
    for (const auto& c : refused) {
        const JournalFile::ReadResult read = JournalFile::Read(c.bytes);
        // rfind with position 0 can match only at the start, so a result of 0 means that the
        // message begins with this prefix.
        EXPECT_EQ(read.error.Text().rfind("not a Mutavi journal (", 0), 0u) << c.bytes;
        EXPECT_NE(read.error.Text().find(c.reason), std::string::npos) << read.error.Text();
        EXPECT_EQ(read.error.Text().find('\n'), std::string::npos);
        // A refusal returns no rows at all, even when a good row came before the bad one.
        EXPECT_TRUE(read.journal.empty());
    }
}

// What the window and the paper show: the bench's two decimals with their trailing zeros, whole numbers
// for ω, R, W and the scale, M in mH to four figures (the carry into the next power of ten dropping a
// decimal), the model; a missing M is an empty cell.
TEST(JournalShown, BenchDecimalsAndFourFiguresInMilliHenries) {
    // The number of decimals follows the rounded value, not the raw one. 9.9994 keeps three
    // decimals as 9.999, but 9.9996 would round to 10.000, five figures, and so is written 10.00.
    // In the same way 99.996 becomes 100.0. Zero has no leading figure to count from and gets
    // three decimals; NaN gives an empty text.
    const struct {
        double value;
        const char* shown;
    } figures[] = {{0.30170968823332216, "0.3017"},
                   {9.9994, "9.999"},
                   {9.9996, "10.00"},
                   {12.5, "12.50"},
                   {1234.4, "1234"},
                   {99.996, "100.0"},
                   {-0.5, "-0.5000"},
                   {0, "0.000"},
                   {std::nan(""), ""}};
    for (const auto& f : figures)
        EXPECT_EQ(JournalTable::Significant4(f.value), f.shown) << f.value;
    // mutualExact is never assigned here, and the expected cell before the last is empty: a row
    // starts with that value missing rather than 0.
    JournalRow row;
    row.distance = 20.2;
    row.voltage1 = 100;
    row.omega = 314;
    row.current1 = 0.95;
    row.voltage2 = 2.8;
    // In henries, as rows hold it. Shown in mH it is 0.30170968…, and four figures make that
    // 0.3017.
    row.mutual = 0.00030170968823332216;
    row.radius = 4;
    row.turns = 670;
    row.scaleLength = 20;
    row.exactModel = true;
    // The second argument is the row's number in the journal, which fills the first cell.
    EXPECT_EQ(JournalTable::ShownFields(row, 3),
              (std::vector<std::string>{"3", "20.20", "100.00", "314", "0.95", "2.80", "0.3017", "4", "670",
                                        "20", "", "exact"}));
    // Header and row are built by separate functions, so their lengths are compared to keep the
    // columns aligned.
    EXPECT_EQ(JournalTable::ShownHeader().size(), JournalTable::ShownFields(row, 3).size());
    EXPECT_EQ(JournalTable::ShownHeader()[6], "M (mH)");
    // The CSV keeps the full precision.
    EXPECT_EQ(JournalTable::Fields(row, 3)[6], "0.00030170968823332216");
}

TEST(JournalCsv, ReadsBackAsTheRows) {
    Bench bench;
    Journal journal;
    for (int shift : {0, 50, 280})
        journal.Add(bench.At(shift));
    // At 0 V this row has no measured M, which brings the empty cell into the file.
    journal.Add(Bench(0).At(0));
    const std::string csv = JournalTable::Csv(journal);
    const std::vector<std::vector<std::string>> records = ParseCsv(csv);
    // The header and four rows; ParseCsv has already dropped the empty record after the last CRLF.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0], JournalTable::Header());
    EXPECT_EQ(records[0][0], "№");
    // Record 0 is the header, so journal row i is record i + 1 and bears the number i + 1.
    for (std::size_t i = 0; i < journal.size(); ++i) {
        const JournalRow& row = journal.rows()[i];
        const std::vector<std::string>& f = records[i + 1];
        ASSERT_EQ(f.size(), 11u);
        EXPECT_EQ(f[0], std::to_string(i + 1));
        // The order must be that of the CSV's columns after the number: values[c] is compared with
        // field c + 1. The row has 11 fields, the number and these ten.
        const double values[] = {row.distance, row.voltage1, row.omega, row.current1,    row.voltage2,
                                 row.mutual,   row.radius,   row.turns, row.scaleLength, row.mutualExact};
        for (std::size_t c = 0; c < 10; ++c) {
            if (std::isnan(values[c]))
                EXPECT_EQ(f[c + 1], "") << i << "," << c;
            else
                EXPECT_EQ(Read(f[c + 1]), values[c]) << i << "," << c; // exact: as few digits as read back
        }
    }
    // The readings are stored rounded, so the shortest text that reads back exactly is also the
    // short one the meter shows.
    EXPECT_EQ(records[1][1], "4.29");
    // With no comma anywhere, neither the separator nor a decimal sign in the tab-separated text
    // can be one.
    EXPECT_EQ(JournalTable::Tsv(journal).find(','), std::string::npos);
}

// A comma, a quote or a line end calls for quotes, and a quote inside is doubled. A plain number
// and an empty field are written bare.
TEST(JournalCsv, FieldsQuotedWhenTheyMustBe) {
    const struct {
        const char* field;
        const char* written;
    } cases[] = {{"4.29", "4.29"},
                 {"a,b", "\"a,b\""},
                 {"say \"M\"", "\"say \"\"M\"\"\""},
                 {"two\r\nlines", "\"two\r\nlines\""},
                 {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(CsvText::Field(c.field), c.written);
        // The CRLF is added because ParseCsv discards whatever follows the last one; without it
        // the only record would be lost and at(0) would throw.
        EXPECT_EQ(ParseCsv(CsvText::Field(c.field) + "\r\n").at(0).at(0), c.field);
    }
}

TEST(BenchSweepTest, EveryPositionTheArrowsReach) {
    Bench bench;
    // The Right arrow from the start, as the view's key handler steps it.
    BenchLayout keys = bench.layout;
    // The copy is put at the left end, and stepping it leaves the layout given to the sweep
    // untouched.
    keys.m_coilShift = 0;
    std::vector<double> reached = {keys.Distance()};
    // StepRight returns false when it can go no further, which ends the loop. The start was stored
    // before it, so the list holds both ends of the travel.
    while (keys.StepRight())
        reached.push_back(keys.Distance());
    const Journal sweep = BenchSweep::Readings(bench.model, bench.layout);
    ASSERT_EQ(sweep.size(), reached.size());
    EXPECT_EQ(sweep.size(), 29u); // shifts 0, 10, …, 280 on 900 pixels with the 20 cm scale
    EXPECT_DOUBLE_EQ(sweep.rows().back().distance, 20.52);
    // Distance and U2 are compared as shown text because the rows hold rounded values. The exact M
    // is compared as a number, taken at the unrounded place.
    for (std::size_t i = 0; i < sweep.size(); ++i) {
        CoilModel at = bench.model;
        at.m_distance = reached[i];
        at.ComputeU2();
        const JournalRow& row = sweep.rows()[i];
        EXPECT_EQ(BenchTexts::Distance(row.distance), BenchTexts::Distance(reached[i])) << i;
        EXPECT_EQ(BenchTexts::Voltage2(row.voltage2), BenchTexts::Voltage2(at.m_voltage2)) << i;
        EXPECT_DOUBLE_EQ(row.mutualExact, at.ExactMutual()) << i;
    }
}

TEST(JournalPlotTest, SeriesBuiltFromTheRows) {
    Bench bench;
    // The same voltage with R = 6 cm instead of 4: one parameter that differs is enough for a
    // second set.
    Bench other(100, 6);
    Journal journal;
    for (int shift : {0, 100, 200})
        journal.Add(bench.At(shift));
    // The other set's reading is put between the first set's, so that grouping by neighbouring
    // rows alone would fail.
    journal.Add(other.At(50));
    journal.Add(bench.At(280));
    const JournalPlot plot = JournalPlot::Build(journal, bench.model, bench.layout);
    // The two sets' points, then each set's own course curve and Maxwell's curve.
    ASSERT_EQ(plot.series.size(), 6u);
    using Kind = PlotSeries::Kind;
    // kinds and sets are read side by side: entry i of both describes series i. Measured points
    // come first for both sets, then the two curves of set 0, then those of set 1.
    const Kind kinds[] = {Kind::Measured, Kind::Measured, Kind::Model, Kind::Exact, Kind::Model, Kind::Exact};
    const int sets[] = {0, 1, 0, 0, 1, 1};
    for (std::size_t i = 0; i < plot.series.size(); ++i) {
        EXPECT_EQ(plot.series[i].kind, kinds[i]) << i;
        EXPECT_EQ(plot.series[i].set, sets[i]) << i;
    }
    // Rows of the first set. Row 3 belongs to the other bench, so the last reading, row 4,
    // continues the first series.
    const std::vector<std::size_t> first = {0, 1, 2, 4};
    ASSERT_EQ(plot.series[0].pieces.front().size(), 4u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(plot.series[0].pieces.front()[i].x, journal.rows()[first[i]].distance);
        EXPECT_EQ(plot.series[0].pieces.front()[i].y, journal.rows()[first[i]].mutual);
    }
    ASSERT_EQ(plot.series[1].pieces.front().size(), 1u);
    EXPECT_EQ(plot.series[1].pieces.front()[0].y, journal.rows()[3].mutual);
    EXPECT_NE(plot.series[1].name.Text().find("R = 6 cm"), std::string::npos) << plot.series[1].name.Text();

    // The curves run over the whole travel, the model broken where its pieces of f(k²) meet.
    const double start = bench.layout.m_x0, end = bench.layout.m_x0 + 280 * bench.layout.m_cmPerPixel;
    const PlotSeries& course = plot.series[2];
    // The first piece starts at the left end of the travel and the last one ends at shift 280, so
    // breaking the curve must not shorten it.
    EXPECT_DOUBLE_EQ(course.pieces.front().front().x, start);
    EXPECT_DOUBLE_EQ(course.pieces.back().back().x, end);
    EXPECT_GT(course.pieces.size(), 1u);
    for (const auto& piece : course.pieces) {
        CoilModel at = bench.model;
        // ReferencePiece gives 0 to 5, or -1 outside the table, so -2 can stand for "no point seen
        // yet". It is set anew for each piece, since only points within one piece must share an
        // interval.
        int pieceOfF = -2;
        for (const PlotPoint& p : piece) {
            at.m_distance = p.x;
            at.ComputeU2();
            EXPECT_DOUBLE_EQ(p.y, at.m_mutual);
            if (pieceOfF != -2) {
                EXPECT_EQ(CoilModel::ReferencePiece(at.m_k2), pieceOfF);
            }
            pieceOfF = CoilModel::ReferencePiece(at.m_k2);
        }
    }
    // Maxwell's curve is a single piece. kSamples steps need kSamples + 1 points to include both
    // ends; point 7 is merely a spot check inside it.
    const std::vector<PlotPoint>& exact = plot.series[3].pieces.front();
    EXPECT_EQ(exact.size(), std::size_t(JournalPlot::kSamples + 1));
    CoilModel at = bench.model;
    at.m_distance = exact[7].x;
    at.ComputeU2();
    EXPECT_DOUBLE_EQ(exact[7].y, at.ExactMutual());
    EXPECT_LE(plot.xMin, start);
    EXPECT_GE(plot.xMax, end);
    // Strictly greater: the curve's first point must stay below the top of the plot, not on its
    // edge.
    EXPECT_GT(plot.yMax, course.pieces.front().front().y);

    // The second set's curves are of its own coils (R = 6 cm): its measured point, U2 / (ω·I1) from the
    // shown meters, lies on them within the meters' rounding, and far from the first set's curve.
    const PlotPoint point = plot.series[1].pieces.front()[0];
    const auto nearest = [&point](const PlotSeries& curve) {
        // The starting x lies far outside the travel, so the first sample replaces it at once. The
        // search goes through all pieces because the course's curve is broken.
        PlotPoint best{1e9, 0};
        for (const auto& piece : curve.pieces)
            for (const PlotPoint& p : piece)
                if (std::fabs(p.x - point.x) < std::fabs(best.x - point.x))
                    best = p;
        return best;
    };
    for (const std::size_t curve : {std::size_t(4), std::size_t(5)}) {
        EXPECT_DOUBLE_EQ(plot.series[curve].pieces.front().front().x, start) << curve;
        EXPECT_DOUBLE_EQ(plot.series[curve].pieces.back().back().x, end) << curve;
    }
    const PlotPoint own = nearest(plot.series[4]);
    // Samples lie one travel / kSamples apart, so a nearest one farther off than that would mean a
    // gap in the curve at this place.
    EXPECT_LT(std::fabs(own.x - point.x), (end - start) / JournalPlot::kSamples);
    // The 3 % allows for U2 and I1 being read to two decimals. The check below asks for more than
    // 20 % from the first set's curve, so a curve drawn with the wrong radius cannot pass both.
    EXPECT_NEAR(own.y / point.y, 1, 0.03) << own.y << " " << point.y;
    EXPECT_GT(std::fabs(nearest(plot.series[2]).y / point.y - 1), 0.2);
    // Copied from the second bench, so that it carries R = 6 cm; with bench.model the comparison
    // would be against the first set's curve.
    CoilModel six = other.model;
    six.m_distance = plot.series[5].pieces.front()[7].x;
    six.ComputeU2();
    EXPECT_DOUBLE_EQ(plot.series[5].pieces.front()[7].y, six.ExactMutual());
}

TEST(JournalPlotTest, CurvesForTheFirstNamedSetsOnlyOrTheBenchWithoutRows) {
    Bench bench;
    // Without rows there is no set to draw for, so the two curves are those of the bench's own
    // parameters, marked with set -1.
    const JournalPlot empty = JournalPlot::Build(Journal(), bench.model, bench.layout);
    ASSERT_EQ(empty.series.size(), 2u);
    EXPECT_EQ(empty.series[0].set, -1);
    EXPECT_EQ(empty.series[1].kind, PlotSeries::Kind::Exact);
    Journal journal;
    for (int set = 0; set <= JournalPlot::kLegendSeries; ++set) { // one set more than the legend names
        JournalRow row = bench.At(0);
        // The rows differ in U1 alone, 10 V, 11 V and so on, which makes each of them a set of its
        // own.
        row.voltage1 = 10 + set;
        journal.Add(row);
    }
    const JournalPlot plot = JournalPlot::Build(journal, bench.model, bench.layout);
    const std::size_t measured = JournalPlot::kLegendSeries + 1;
    // The set beyond the legend's limit keeps its measured point but gets no curves: kLegendSeries
    // + 1 point series and two curves for each of the kLegendSeries named sets.
    ASSERT_EQ(plot.series.size(), measured + 2 * JournalPlot::kLegendSeries);
    // Curves come after the points, so the last series is a curve of the last named set, whose
    // index is one less than their count.
    EXPECT_EQ(plot.series.back().set, JournalPlot::kLegendSeries - 1);
}

// An upper bound belongs to the piece it closes: 0.1 is still piece 0 and 0.10001 is piece 1, just
// as 0.4 is piece 2 and 0.41 piece 3. Both 0 and 1 are inside; beyond them the answer is -1.
TEST(JournalPlotTest, ReferencePiecesAsTheSixIntervals) {
    const struct {
        double k2;
        int piece;
    } cases[] = {{0, 0},   {0.1, 0}, {0.10001, 1}, {0.2, 1}, {0.4, 2},   {0.41, 3},
                 {0.6, 3}, {0.8, 4}, {0.9, 5},     {1, 5},   {1.01, -1}, {-0.1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(CoilModel::ReferencePiece(c.k2), c.piece) << c.k2;
}

namespace {

// One row of a journal file: the reading at the bench's start (U1 100 V, I1 0.95 A, U2 2.8 V) with the
// field `name` set to the JSON text `value` (or added when the row has no such field).
std::string JournalWithRow(const std::string& name = "", const std::string& value = "") {
    // The order matters: m_H must stay at index 5, where its text is replaced below.
    std::vector<std::pair<std::string, std::string>> fields = {
        {"x_cm", "4.29"},   {"u1_V", "100"},           {"omega_per_s", "314"}, {"i1_A", "0.95"},
        {"u2_V", "2.8"},    {"m_H", "0.009386526"},    {"radius_cm", "4"},     {"turns", "670"},
        {"scale_cm", "20"}, {"m_exact_H", "0.0079952"}};
    bool found = false;
    for (auto& field : fields)
        if (field.first == name) {
            field.second = value;
            found = true;
        }
    // A name that is not in the table is appended, which is how a row gets an unknown field or the
    // optional model.
    if (!found && !name.empty())
        fields.emplace_back(name, value);
    // M follows U2, ω and I1 unless it is the field set.
    const auto number = [&fields](const char* key) {
        const auto field =
            std::find_if(fields.begin(), fields.end(), [key](const auto& f) { return f.first == key; });
        return std::strtod(field->second.c_str(), nullptr);
    };
    // Keeps the row consistent, so that only the field under test can cause a refusal: with ω at
    // 628, M becomes 2.8 / (628 · 0.95) = 0.0046933. For a current of 0 the division is skipped
    // and the table's M stays, which makes the row one with an M but no current.
    if (name != "m_H" && number("i1_A") != 0) {
        char m[32];
        std::snprintf(m, sizeof m, "%.10g", number("u2_V") / (number("omega_per_s") * number("i1_A")));
        fields[5].second = m;
    }
    std::string row;
    for (const auto& [key, text] : fields)
        row += (row.empty() ? "{\"" : ",\"") + key + "\":" + text;
    // CornersRefusedWithTheirReason cuts rows out of this text by the length of the opening part
    // and the last two characters, so both ends must keep their form.
    return R"({"format":"mutavi-journal","version":1,"rows":[)" + row + "}]}";
}

} // namespace

// The edges of what the bench shows, worked out by hand: U1 0..200 V, ω 314..628 1/s, R 2..10 cm,
// W 200..1000, the meters' two decimals (±0.005), I1 at most 200 V / 100 Ω = 2 A (the exact model's L1
// may be small),
// X at most 11 scale lengths (a one-pixel scale and one more step), M = U2 / (ω·I1) = 0.0093865 H.
TEST(JournalFilePlausibility, EveryValueOneTheBenchShows) {
    // Pairs on either side of an edge. For U1 it is 200 plus half of the last decimal, so 200.005
    // passes and 200.006 does not; for X it is 11 · 20 + 0.005. A scale of 25 is refused between
    // the accepted 20 and 30, so it is a choice and not a range. M may stray a little from U2 /
    // (ω·I1): 0.0093874 is 0.0000009 above it and passes, 0.0093876 is 0.0000011 above and does
    // not.
    const struct {
        const char* field;
        const char* value;
        bool accepted;
    } cases[] = {
        {"u1_V", "200.005", true},     {"u1_V", "200.006", false},
        {"u1_V", "-0.005", true},      {"u1_V", "-0.006", false},
        {"omega_per_s", "314", true},  {"omega_per_s", "313.99", false},
        {"omega_per_s", "628", true},  {"omega_per_s", "628.01", false},
        {"radius_cm", "2", true},      {"radius_cm", "1.99", false},
        {"radius_cm", "10", true},     {"radius_cm", "10.01", false},
        {"turns", "200", true},        {"turns", "199", false},
        {"turns", "1000", true},       {"turns", "1001", false},
        {"turns", "670.5", false},     {"scale_cm", "30", true},
        {"scale_cm", "25", false},     {"scale_cm", "1e300", false},
        {"x_cm", "0", true},           {"x_cm", "-0.01", false},
        {"x_cm", "220.005", true},     {"x_cm", "220.006", false},
        {"x_cm", "1e308", false},      {"x_cm", "-1e308", false},

        {"u2_V", "-0.01", false},      {"u2_V", "1e306", false},
        {"m_H", "1e306", false},       {"m_H", "0.0093874", true},
        {"m_H", "0.0093876", false},   {"m_H", "0.0093856", true},
        {"m_H", "0.0093855", false},   {"m_H", "null", true},
        {"m_exact_H", "null", true},   {"m_exact_H", "-1e-9", false},
        {"m_exact_H", "1e306", false}, {"model", "\"exact\"", true},
    };
    for (const auto& c : cases) {
        const JournalFile::ReadResult read = JournalFile::Read(JournalWithRow(c.field, c.value));
        if (c.accepted) {
            EXPECT_EQ(read.error.Text(), "") << c.field << " " << c.value;
            continue;
        }
        // The message must begin with the row and the very field that was set. A huge U2 also
        // makes the derived M huge, and the blame still has to fall on u2_V.
        EXPECT_EQ(read.error.Text().rfind(std::string("not a Mutavi journal (row 1: ") + c.field, 0), 0u)
            << c.field << " " << c.value << ": " << read.error.Text();
        EXPECT_EQ(read.error.Text().find('\n'), std::string::npos);
        EXPECT_TRUE(read.journal.empty());
    }
    // The current at its edge; no M while I1 reads 0.
    EXPECT_EQ(JournalFile::Read(JournalWithRow("i1_A", "2.005")).error.Text(), "");
    EXPECT_NE(JournalFile::Read(JournalWithRow("i1_A", "2.006")).error.Text().find("row 1: i1_A is 2.006"),
              std::string::npos);
    // A current of 0 is itself allowed. The row is refused for m_H, because the helper leaves its
    // M in place.
    EXPECT_NE(JournalFile::Read(JournalWithRow("i1_A", "0")).error.Text().find("row 1: m_H"),
              std::string::npos);
}

TEST(JournalFilePlausibility, WhatTheBenchRecordsIsRead) {
    // The width changes how many centimetres a pixel stands for, and with it the places a sweep
    // visits. Together with the ends of U1 and R this checks that the reader's limits do not
    // reject what the program itself writes.
    for (const int width : {300, 900, 1920, 3840})
        for (const int voltage : {0, 1, 200})
            for (const int radius : {2, 10}) {
                BenchOptions options;
                options.Set("voltage", std::to_string(voltage));
                options.Set("radius", std::to_string(radius));
                options.Set("omega", "314");
                options.Set("turns", "1000");
                for (const char* scale : {"10", "30"}) {
                    // Model and layout are made anew for each scale, so nothing from the previous
                    // one is carried into Prepare.
                    CoilModel model;
                    BenchLayout layout;
                    options.Set("scale", scale);
                    options.ApplyParameters(model, layout.m_scaleLength);
                    layout.Prepare(width, 700, model);
                    for (const bool exact : {false, true}) {
                        // Only the model's formula changes between the two sweeps; the layout is
                        // the same.
                        model.m_exact = exact;
                        const Journal journal = BenchSweep::Readings(model, layout);
                        const JournalFile::ReadResult read = JournalFile::Read(JournalFile::Write(journal));
                        EXPECT_EQ(read.error.Text(), "")
                            << width << " " << voltage << " " << radius << " " << scale;
                        EXPECT_EQ(read.journal.size(), journal.size());
                    }
                }
            }
    // The default bench (ω 314.1592, U1 0) and a full journal of the longest rows.
    Journal full;
    JournalRow longest = Bench(0).At(0);
    // A third has no short decimal form, so this value and the next need about as many digits as a
    // double can take.
    longest.distance = 1.0 / 3;
    longest.mutualExact = 2.0 / 3 * 1e-2;
    // Add refuses a row once the journal is full, and its false ends the loop; the work is done in
    // the condition.
    while (full.Add(longest)) {
    }
    EXPECT_EQ(full.size(), Journal::kMaxRows);
    const std::string written = JournalFile::Write(full);
    // The reader's size limit must leave room for a full journal of such rows, or a file just
    // saved could not be opened again.
    EXPECT_LE(written.size(), JournalFile::kMaxBytes);
    EXPECT_EQ(JournalFile::Read(written).error.Text(), "");
}

TEST(JournalFileFormat, CornersRefusedWithTheirReason) {
    const std::string header = R"({"format":"mutavi-journal","version":1,"rows":[)";
    std::string rows = header;
    // The <= makes one row more than the journal can hold.
    for (std::size_t i = 0; i <= Journal::kMaxRows; ++i)
        rows += (i ? "," : "") +
                JournalWithRow().substr(header.size(), JournalWithRow().size() - header.size() - 2);
    rows += "]}";
    // The largest 64-bit version must appear as itself and not wrap to -1; the comma in the reason
    // makes sure the number ends there. The NUL case gives its length of 8 to keep the byte, which
    // stands right after a complete journal and so at an offset equal to that journal's length.
    // The text of kMaxBytes + 1 spaces has to be refused for its length, although it holds no JSON
    // either.
    const struct {
        std::string bytes, reason;
    } refused[] = {
        {R"({"format":"mutavi-journal","version":18446744073709551615,"rows":[]})",
         "version 18446744073709551615,"},
        {R"({"format":"mutavi-journal","version":-1,"rows":[]})", "version -1,"},
        {JournalWithRow() + std::string("\0garbage", 8),
         "a NUL byte at offset " + std::to_string(JournalWithRow().size())},
        {JournalWithRow() + " {}", "no JSON text"},
        {JournalWithRow("colour", "\"red\""), "row 1: unknown field \"colour\""},
        // A name's control characters stay escaped: the refusal is one line.
        {JournalWithRow("tu\\ns", "1"), "row 1: unknown field \"tu\\ns\""},
        {R"({"format":"mutavi-journal","version":1,"rows":[],"a\u0000\r":1})",
         "unknown field \"a\\u0000\\r\""},
        {JournalWithRow("\xff", "1"), "no JSON text"}, // the parser takes UTF-8 only
        {R"({"format":"mutavi-journal","version":1,"rows":[],"note":1})", "unknown field \"note\""},
        {R"({"format":"mutavi-journal","version":1,"rows":[[[[1]]]]})", "nested deeper than a journal"},
        {std::string(4'000'000, '['), "nested deeper than a journal"},
        {std::string(JournalFile::kMaxBytes + 1, ' '),
         "longer than " + std::to_string(JournalFile::kMaxBytes) + " bytes"},
        {rows, "more than 10000 rows"},
    };
    for (const auto& c : refused) {
        const JournalFile::ReadResult read = JournalFile::Read(c.bytes);
        EXPECT_NE(read.error.Text().find(c.reason), std::string::npos)
            << read.error.Text() << " / " << c.reason;
        // Neither kind of line end may get through, even when the name quoted in the message
        // contained one.
        EXPECT_EQ(read.error.Text().find_first_of("\n\r"), std::string::npos) << read.error.Text();
        EXPECT_TRUE(read.journal.empty());
    }
    // The unaltered row is accepted, so the refusals above come from what was changed in it.
    EXPECT_EQ(JournalFile::Read(JournalWithRow()).error.Text(), "");
}

TEST(JournalPlotTest, SetsOfParametersFoundInAnyNumberOfRows) {
    // A full journal, each row with another U1 (and so another series): the plot keeps them in order.
    Journal journal;
    // Steps of 0.01 V give each row a U1 of its own, from 0 up to 99.99 V for 10000 rows.
    for (int i = 0; !journal.full(); ++i) {
        JournalRow row = Bench().At(0);
        row.voltage1 = i * 0.01;
        journal.Add(row);
    }
    const JournalPlot plot = JournalPlot::Build(journal, Bench().model, Bench().layout);
    // Each row has its own point series, but the curves stay limited to the named sets, so their
    // number does not grow with the journal.
    ASSERT_EQ(plot.series.size(), Journal::kMaxRows + 2 * JournalPlot::kLegendSeries);
    // As no two rows share a set, series 7 is row 7, and its name must come from that row's
    // parameters.
    EXPECT_EQ(plot.series[7].name.Text(), JournalPlot::SeriesName(journal.rows()[7]).Text());
    EXPECT_TRUE(std::isfinite(plot.xMax) && std::isfinite(plot.yMax));
}

namespace {

// Rows of the same parameters are one series, numbered as they first appear; the workbook has a sheet
// of all rows and one per series.
TEST(JournalSeriesTest, SeriesInTheOrderTheyFirstAppear) {
    Journal journal;
    // voltage2 and the two inductances are not named here and keep their defaults; the empty M
    // cell checked at the end depends on that.
    JournalRow a{.distance = 4.29,
                 .voltage1 = 100,
                 .omega = 314,
                 .current1 = 0.95,
                 .radius = 4,
                 .turns = 670,
                 .scaleLength = 20};
    JournalRow b = a;
    b.voltage1 = 150;
    // The same parameters as a, but computed with the other model, which is enough to make it a
    // series of its own.
    JournalRow exact = a;
    exact.exactModel = true;
    for (const JournalRow& row : {a, a, b, a, exact})
        journal.Add(row);
    // One entry per row, holding its series number counted from 0. The second a after b goes back
    // to 0 instead of opening a new series.
    EXPECT_EQ(journal.Series(), (std::vector<std::size_t>{0, 0, 1, 0, 2}));
    // The function passed in supplies the book's wording for each text; returning the text
    // unchanged keeps the headings as they are written in the code.
    const SpreadsheetBook book =
        JournalTable::Book(journal, [](const char* text) { return std::string(text); });
    ASSERT_EQ(book.sheets().size(), 4u);
    EXPECT_EQ(book.sheets()[0].name, "All rows");
    // Sheet 0 holds all rows, so series n, counted from 1, is on sheet n.
    EXPECT_EQ(book.sheets()[2].name, "Series 2");
    EXPECT_EQ(book.sheets()[0].rows.size(), 5u);
    // Rows 1, 2 and 4 of the journal, the three copies of a.
    EXPECT_EQ(book.sheets()[1].rows.size(), 3u);
    EXPECT_EQ(book.sheets()[1].rows[2][0].number, 4); // the journal's row number stays
    EXPECT_EQ(book.sheets()[0].columns.back().heading, "Model");
    EXPECT_EQ(book.sheets()[3].rows[0].back().text, "exact");
    EXPECT_EQ(book.sheets()[0].rows[0][6].kind, SpreadsheetBook::Cell::Kind::Empty); // M with no reading
}

} // namespace

// A reading added to the plot gives the plot built afresh from the longer journal: its point in its
// set's series, a new set's series after the others and before the curves, a missing M no point, the
// ranges widened.
TEST(JournalPlotTest, AReadingAddedIsThePlotBuiltAgain) {
    Bench bench;
    Bench other(100, 6);
    JournalRow missing = bench.At(150);
    missing.mutual = std::numeric_limits<double>::quiet_NaN();
    // The elements of a braced list are evaluated from left to right, and each At moves its bench.
    // The rows are copies and keep their own places.
    const JournalRow rows[] = {bench.At(0), bench.At(100), other.At(50), missing, bench.At(280), other.At(0)};
    Journal journal;
    JournalPlot plot = JournalPlot::Build(journal, bench.model, bench.layout);
    // True where a row is the first of its set: row 0 for R = 4 cm and row 2 for R = 6 cm.
    const bool newSet[] = {true, false, true, false, false, false};
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        const JournalRow& row = rows[r];
        // The journal grows first, because both the plot built afresh and the one to compare with
        // are built from it.
        journal.Add(row);
        // A new named set's curves need the plot built afresh; the other readings are added.
        EXPECT_EQ(plot.AddReading(row), !newSet[r]) << r;
        if (newSet[r])
            plot = JournalPlot::Build(journal, bench.model, bench.layout);
        const JournalPlot built = JournalPlot::Build(journal, bench.model, bench.layout);
        // Sizes are asserted before the elements are compared; a shorter series would otherwise be
        // read past its end.
        ASSERT_EQ(plot.series.size(), built.series.size()) << journal.size();
        for (std::size_t s = 0; s < built.series.size(); ++s) {
            EXPECT_EQ(plot.series[s].kind, built.series[s].kind) << s;
            EXPECT_EQ(plot.series[s].name.Text(), built.series[s].name.Text()) << s;
            ASSERT_EQ(plot.series[s].pieces.size(), built.series[s].pieces.size()) << s;
            for (std::size_t p = 0; p < built.series[s].pieces.size(); ++p) {
                ASSERT_EQ(plot.series[s].pieces[p].size(), built.series[s].pieces[p].size()) << s;
                for (std::size_t i = 0; i < built.series[s].pieces[p].size(); ++i) {
                    // Equality without a tolerance: an added point must be the very numbers that
                    // Build takes from the row.
                    EXPECT_EQ(plot.series[s].pieces[p][i].x, built.series[s].pieces[p][i].x);
                    EXPECT_EQ(plot.series[s].pieces[p][i].y, built.series[s].pieces[p][i].y);
                }
            }
        }
        // The ranges are compared after each row, so one that widens too late or too far is caught
        // at the reading that caused it.
        EXPECT_EQ(plot.xMin, built.xMin);
        EXPECT_EQ(plot.xMax, built.xMax);
        EXPECT_EQ(plot.yMax, built.yMax);
    }
    EXPECT_EQ(plot.series.size(), 6u); // two sets, and the course's curve and Maxwell's of each
    EXPECT_EQ(plot.series[0].pieces.front().size(), 3u); // the row without M has no point
}
