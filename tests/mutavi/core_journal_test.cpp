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

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The bench after the parameter dialog's U1 trackbar went to `voltage` (ω 314, I1 0.954 A at 100 V).
struct Bench {
    explicit Bench(int voltage = 100, int radius = 4) {
        BenchOptions options;
        options.Set("voltage", std::to_string(voltage));
        options.Set("radius", std::to_string(radius));
        options.ApplyParameters(model, layout.m_scaleLength);
        layout.Prepare(900, 700, model);
    }
    JournalRow At(int shift) {
        layout.m_coilShift = shift;
        return Journal::Reading(model, layout);
    }
    CoilModel model;
    BenchLayout layout;
};

// RFC 4180 records of a CSV text (quoted fields may hold commas, quotes and line ends).
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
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
            ++i;
            records.emplace_back(1);
        } else {
            records.back().back() += c;
        }
    }
    records.pop_back(); // after the last CRLF
    return records;
}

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
    for (const Case& c : {Case{0, 4.29, 2.80}, Case{100, 10.09, 0.51}, Case{280, 20.52, 0.09}}) {
        const JournalRow row = bench.At(c.shift);
        // The bench's own readings at that place.
        CoilModel shown = bench.model;
        shown.m_distance = bench.layout.Distance();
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
    journal.Add(Bench(0).At(10)); // an M that could not be measured is null
    const std::string written = JournalFile::Write(journal);
    const JournalFile::ReadResult read = JournalFile::Read(written);
    ASSERT_EQ(read.error.Text(), "");
    ASSERT_EQ(read.journal.size(), 3u);
    EXPECT_EQ(JournalFile::Write(read.journal), written);
    EXPECT_TRUE(std::isnan(read.journal.rows()[2].mutual));
    EXPECT_EQ(read.journal.rows()[1].distance, journal.rows()[1].distance);
    EXPECT_NE(written.find("\"format\": \"mutavi-journal\""), std::string::npos) << written;
}

TEST(JournalFileFormat, EmptyIsAnEmptyJournalAndOtherBytesAreRefused) {
    EXPECT_EQ(JournalFile::Read("").error.Text(), "");
    EXPECT_TRUE(JournalFile::Read("").journal.empty());
    const std::string row = R"({"x_cm":4.29,"u1_V":100,"omega_per_s":314,"i1_A":0.95,"u2_V":2.8,"m_H":null,)"
                            R"("radius_cm":4,"turns":670,"scale_cm":20,"m_exact_H":0.008})";
    EXPECT_EQ(
        JournalFile::Read(R"({"format":"mutavi-journal","version":1,"rows":[)" + row + "]}").error.Text(),
        "");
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
        EXPECT_EQ(read.error.Text().rfind("not a Mutavi journal (", 0), 0u) << c.bytes;
        EXPECT_NE(read.error.Text().find(c.reason), std::string::npos) << read.error.Text();
        EXPECT_EQ(read.error.Text().find('\n'), std::string::npos);
        EXPECT_TRUE(read.journal.empty());
    }
}

TEST(JournalCsv, ReadsBackAsTheRows) {
    Bench bench;
    Journal journal;
    for (int shift : {0, 50, 280})
        journal.Add(bench.At(shift));
    journal.Add(Bench(0).At(0));
    const std::string csv = JournalTable::Csv(journal);
    const std::vector<std::vector<std::string>> records = ParseCsv(csv);
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0], JournalTable::Header());
    EXPECT_EQ(records[0][0], "№");
    for (std::size_t i = 0; i < journal.size(); ++i) {
        const JournalRow& row = journal.rows()[i];
        const std::vector<std::string>& f = records[i + 1];
        ASSERT_EQ(f.size(), 11u);
        EXPECT_EQ(f[0], std::to_string(i + 1));
        const double values[] = {row.distance, row.voltage1, row.omega, row.current1,    row.voltage2,
                                 row.mutual,   row.radius,   row.turns, row.scaleLength, row.mutualExact};
        for (std::size_t c = 0; c < 10; ++c) {
            if (std::isnan(values[c]))
                EXPECT_EQ(f[c + 1], "") << i << "," << c;
            else
                EXPECT_EQ(Read(f[c + 1]), values[c]) << i << "," << c; // exact: as few digits as read back
        }
    }
    EXPECT_EQ(records[1][1], "4.29");
    EXPECT_EQ(JournalTable::Tsv(journal).find(','), std::string::npos);
}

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
        EXPECT_EQ(ParseCsv(CsvText::Field(c.field) + "\r\n").at(0).at(0), c.field);
    }
}

TEST(BenchSweepTest, EveryPositionTheArrowsReach) {
    Bench bench;
    // The Right arrow from the start, as the view's key handler steps it.
    BenchLayout keys = bench.layout;
    keys.m_coilShift = 0;
    std::vector<double> reached = {keys.Distance()};
    while (keys.StepRight())
        reached.push_back(keys.Distance());
    const Journal sweep = BenchSweep::Readings(bench.model, bench.layout);
    ASSERT_EQ(sweep.size(), reached.size());
    EXPECT_EQ(sweep.size(), 29u); // shifts 0, 10, …, 280 on 900 pixels with the 20 cm scale
    EXPECT_DOUBLE_EQ(sweep.rows().back().distance, 20.52);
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
    Bench other(100, 6);
    Journal journal;
    for (int shift : {0, 100, 200})
        journal.Add(bench.At(shift));
    journal.Add(other.At(50));
    journal.Add(bench.At(280));
    const JournalPlot plot = JournalPlot::Build(journal, bench.model, bench.layout);
    ASSERT_EQ(plot.series.size(), 4u);
    using Kind = PlotSeries::Kind;
    EXPECT_EQ(plot.series[0].kind, Kind::Measured);
    EXPECT_EQ(plot.series[1].kind, Kind::Measured);
    EXPECT_EQ(plot.series[2].kind, Kind::Model);
    EXPECT_EQ(plot.series[3].kind, Kind::Exact);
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
    EXPECT_DOUBLE_EQ(course.pieces.front().front().x, start);
    EXPECT_DOUBLE_EQ(course.pieces.back().back().x, end);
    EXPECT_GT(course.pieces.size(), 1u);
    for (const auto& piece : course.pieces) {
        CoilModel at = bench.model;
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
    const std::vector<PlotPoint>& exact = plot.series[3].pieces.front();
    EXPECT_EQ(exact.size(), std::size_t(JournalPlot::kSamples + 1));
    CoilModel at = bench.model;
    at.m_distance = exact[7].x;
    at.ComputeU2();
    EXPECT_DOUBLE_EQ(exact[7].y, at.ExactMutual());
    EXPECT_LE(plot.xMin, start);
    EXPECT_GE(plot.xMax, end);
    EXPECT_GT(plot.yMax, course.pieces.front().front().y);
}

TEST(JournalPlotTest, ReferencePiecesAsTheSixIntervals) {
    const struct {
        double k2;
        int piece;
    } cases[] = {{0, 0},   {0.1, 0}, {0.10001, 1}, {0.2, 1}, {0.4, 2},   {0.41, 3},
                 {0.6, 3}, {0.8, 4}, {0.9, 5},     {1, 5},   {1.01, -1}, {-0.1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(CoilModel::ReferencePiece(c.k2), c.piece) << c.k2;
}
