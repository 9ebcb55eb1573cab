// The exact model of the bench: the meters follow Maxwell's M, which agrees with Neumann's double
// integral, so U2 falls over the whole travel of the coil; the course's readings stay as they were while
// the exact model is not chosen; journal rows, files, tables and reports name the model.
#include "BenchLayout.h"
#include "BenchSweep.h"
#include "CoilModel.h"
#include "Journal.h"
#include "JournalFile.h"
#include "JournalPlot.h"
#include "JournalTable.h"
#include "MutaviReport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// M = μ0/(4π) ∮∮ dl1·dl2 / |r1 − r2| for W1 and W2 turns on coaxial circles of radii a and b (cm) at
// the distance d (cm) of their planes, by the trapezoidal rule in both angles (exact to rounding for
// this smooth periodic integrand).
double NeumannMutual(double mu0, double turns1, double turns2, double a, double b, double d) {
    a *= 0.01;
    b *= 0.01;
    d *= 0.01;
    const int n = 1024;
    const double step = 2 * std::numbers::pi / n;
    double sum = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double p1 = i * step, p2 = j * step;
            const double dot = a * b * (std::cos(p1) * std::cos(p2) + std::sin(p1) * std::sin(p2));
            const double dx = a * std::cos(p1) - b * std::cos(p2);
            const double dy = a * std::sin(p1) - b * std::sin(p2);
            sum += dot / std::sqrt(dx * dx + dy * dy + d * d);
        }
    return mu0 / (4 * std::numbers::pi) * turns1 * turns2 * sum * step * step;
}

CoilModel Bench(double radius, double turns, double voltage1 = 100) {
    CoilModel model;
    model.m_radius1 = model.m_radius2 = radius;
    model.m_turns1 = model.m_turns2 = turns;
    model.m_voltage1 = voltage1;
    model.m_current1 =
        CoilModel::CurrentOf(voltage1, model.m_resistance1, model.m_inductance1, model.m_omega);
    return model;
}

// U2 at every place of the coil's travel on a bench of the given scale length.
std::vector<double> TravelVoltages(CoilModel model, double scaleLength) {
    BenchLayout layout;
    layout.m_scaleLength = scaleLength;
    layout.Prepare(900, 700, model);
    std::vector<double> voltages;
    for (const int shift : BenchSweep::Shifts(layout)) {
        layout.m_coilShift = shift;
        model.m_distance = layout.Distance();
        voltages.push_back(model.ComputeU2());
    }
    return voltages;
}

bool Falling(const std::vector<double>& values) {
    for (std::size_t i = 1; i < values.size(); ++i)
        if (!(values[i] < values[i - 1]))
            return false;
    return true;
}

} // namespace

TEST(ExactModel, MaxwellsMutualAgreesWithNeumannsIntegral) {
    struct Case {
        double a, b, d;
    };
    const Case cases[] = {{4, 4, 4.29}, {4, 4, 20}, {2, 2, 3}, {10, 10, 6}, {5, 5, 15.3}, {4, 6, 5}};
    for (const Case& c : cases) {
        CoilModel model;
        model.m_radius1 = c.a;
        model.m_radius2 = c.b;
        model.m_distance = c.d;
        model.m_exact = true;
        model.m_current1 = 1;
        model.m_voltage1 = 100;
        model.ComputeU2();
        const double neumann = NeumannMutual(model.m_mu0, model.m_turns1, model.m_turns2, c.a, c.b, c.d);
        EXPECT_NEAR(model.ExactMutual() / neumann, 1, 1e-9) << c.a << " " << c.b << " " << c.d;
        EXPECT_NEAR(model.m_mutual / neumann, 1, 1e-9) << c.a << " " << c.b << " " << c.d;
        // The exact model's I1 follows the coil's own inductance (core_inductance_test).
        EXPECT_DOUBLE_EQ(model.m_voltage2, model.m_omega * model.m_mutual * model.Current1());
    }
}

TEST(ExactModel, VoltageFallsOverTheWholeTravel) {
    bool courseRisesSomewhere = false;
    for (double radius : {2.0, 4.0, 5.0, 7.5, 10.0})
        for (double scale : {10.0, 20.0, 30.0})
            for (double turns : {200.0, 670.0, 1000.0}) {
                CoilModel model = Bench(radius, turns);
                courseRisesSomewhere = courseRisesSomewhere || !Falling(TravelVoltages(model, scale));
                model.m_exact = true;
                const std::vector<double> exact = TravelVoltages(model, scale);
                EXPECT_GT(exact.size(), 10u);
                EXPECT_TRUE(Falling(exact))
                    << "radius " << radius << ", scale " << scale << ", turns " << turns;
            }
    EXPECT_TRUE(courseRisesSomewhere); // the fault of the course's f(k²) that the exact model mends
}

TEST(ExactModel, CourseReadingsWithTheSwitchOff) {
    for (double x : {0.5, 4.29, 7.77, 12.41, 20.52, 100.0}) {
        CoilModel course = Bench(5, 670);
        course.m_distance = x;
        EXPECT_FALSE(course.m_exact);
        const double u2 = course.ComputeU2();
        const double f = *CoilModel::ReferenceFunction(course.m_k2);
        EXPECT_EQ(course.m_f, f) << x;
        EXPECT_EQ(u2, course.m_omega * (course.m_mu0 * 670 * 670 * 5 * 0.01 * f) * course.m_current1) << x;

        CoilModel exact = course;
        exact.m_exact = true;
        exact.ComputeU2();
        EXPECT_EQ(exact.m_k2, course.m_k2);
        EXPECT_EQ(exact.m_f, CoilModel::ExactFunction(course.m_k2)) << x;
        EXPECT_DOUBLE_EQ(exact.m_mutual, exact.ExactMutual()) << x;
    }
}

TEST(ExactModel, RowsFilesTablesAndReportsNameTheModel) {
    CoilModel model = Bench(5, 670);
    BenchLayout layout;
    layout.Prepare(900, 700, model);
    Journal journal;
    journal.Add(Journal::Reading(model, layout));
    const std::string courseFile = JournalFile::Write(journal);
    const std::string courseCsv = JournalTable::Csv(journal);
    EXPECT_EQ(courseFile.find("model"), std::string::npos);
    EXPECT_EQ(courseCsv.find("Model"), std::string::npos);

    model.m_exact = true;
    journal.Add(Journal::Reading(model, layout));
    EXPECT_FALSE(journal.rows()[0].exactModel);
    EXPECT_TRUE(journal.rows()[1].exactModel);
    EXPECT_LT(journal.rows()[1].voltage2, journal.rows()[0].voltage2);
    EXPECT_FALSE(journal.rows()[0].SameParameters(journal.rows()[1]));

    const JournalFile::ReadResult read = JournalFile::Read(JournalFile::Write(journal));
    ASSERT_TRUE(read.error.Empty()) << read.error.Text();
    ASSERT_EQ(read.journal.size(), 2u);
    EXPECT_FALSE(read.journal.rows()[0].exactModel);
    EXPECT_TRUE(read.journal.rows()[1].exactModel);
    std::string other = JournalFile::Write(journal);
    other.replace(other.find("\"exact\""), 7, "\"other\"");
    EXPECT_NE(JournalFile::Read(other).error.Text().find("row 2: model"), std::string::npos) << other;

    const std::string csv = JournalTable::Csv(journal);
    EXPECT_NE(csv.find(",Model\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",course\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",exact\r\n"), std::string::npos) << csv;

    // Two series of points, each with its curves; the course's curve is the course's whichever model the
    // meters follow.
    const JournalPlot plot = JournalPlot::Build(journal, model, layout);
    const JournalPlot coursePlot = JournalPlot::Build(journal, Bench(5, 670), layout);
    ASSERT_EQ(plot.series.size(), 6u);
    EXPECT_NE(plot.series[1].name.Text().find("exact model"), std::string::npos);
    ASSERT_EQ(plot.series[2].pieces.size(), coursePlot.series[2].pieces.size());
    EXPECT_EQ(plot.series[2].pieces.back().back().y, coursePlot.series[2].pieces.back().back().y);

    model.ComputeU2();
    EXPECT_EQ(MutaviReport::Text(model, layout).rfind("model         exact\n", 0), 0u);
    EXPECT_NE(MutaviReport::Json(model, layout).find("\"model\":\"exact\""), std::string::npos);
    model.m_exact = false;
    EXPECT_EQ(MutaviReport::Text(model, layout).find("model"), std::string::npos);
    EXPECT_NE(MutaviReport::Json(model, layout).find("\"model\":\"course\""), std::string::npos);
}
