/*
 * Computes the charges, capacitances, leakage and potentials of three wires above ground, derives
 * the level values of the pictures and grades the student's entries. ComputeCoefficients turns
 * geometry and wire potentials into the line charges m_tau, which PotentialAt reads, so it must
 * run after a change of the line and before the potential levels. The stream levels depend on
 * m_streamWeight instead, which is refreshed wherever the potentials are set. Course values are
 * cached in members; exact ones are computed on request. The functions ending in Problem only test
 * and give a reason, while the Apply functions change the study.
 */
#include "QuellorDoc.h"

#include "Complex.h"
#include "GradingRule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>

namespace {

// A scan starts with its maximum at −1e6 and its minimum at +1e6, so the first value between the
// two replaces both.
constexpr double kExtremeStart = 1000000.0;
constexpr int kScanPointsPerWire = 100;

bool Finite(float value) {
    return std::isfinite(value);
}

// The catalogue context of this file's messages (LAB_TRANSLATE_NOOP names it again for lupdate).
constexpr const char* kContext = "CQuellorDoc";

// A number of a message, as %g writes it.
CoreMessage Number(double value) {
    // The longest text %g gives for a finite double has 13 characters, as in -1.79769e+308, so
    // nothing is cut off.
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return CoreMessage::Verbatim(text);
}

// Wires are indexed from 0 in the code and numbered from 1 in messages.
CoreMessage WireNumber(int index) {
    return CoreMessage::Verbatim(std::to_string(index + 1));
}

// The largest value of sign·f(θ) over the circle, times sign: f at kDenseAngles equal steps, then a
// golden-section search between the neighbours of every sample that is no smaller than both of them.
template <class F> double CircleExtreme(F f, double sign) {
    constexpr int kDenseAngles = 720;
    constexpr double kTolerance = 1e-12; // rad
    const double step = 2 * M_PI / kDenseAngles;
    double values[kDenseAngles];
    for (int i = 0; i < kDenseAngles; ++i)
        values[i] = sign * f(i * step);
    double best = -INFINITY;
    for (int i = 0; i < kDenseAngles; ++i) {
        // The neighbours wrap around, as the samples lie on a closed circle: sample 0 is compared
        // with sample 719.
        const double before = values[(i + kDenseAngles - 1) % kDenseAngles];
        const double after = values[(i + 1) % kDenseAngles];
        best = std::max(best, values[i]);
        // Only a strictly larger neighbour rules a sample out, so a flat top of equal samples is
        // still searched. A strict peak test would skip it.
        if (values[i] < before || values[i] < after)
            continue;
        const double ratio = (std::sqrt(5.0) - 1) / 2;
        // For i = 0 the interval starts at a negative angle, so f must accept angles outside 0 to
        // 2π and be periodic.
        double a = (i - 1) * step, b = (i + 1) * step;
        double c = b - ratio * (b - a), d = a + ratio * (b - a);
        double fc = sign * f(c), fd = sign * f(d);
        // Each round shrinks the interval by the factor 0.618 and needs one new evaluation,
        // because the golden ratio lets an inner point be used again. From two steps, about 0.0175
        // rad, to 1e-12 takes about fifty rounds.
        while (b - a > kTolerance) {
            if (fc > fd) {
                // The order matters: d must take over the old c, and fd its value, before c is
                // computed anew.
                b = d, d = c, fd = fc;
                c = b - ratio * (b - a), fc = sign * f(c);
            } else {
                a = c, c = d, fc = fd;
                d = a + ratio * (b - a), fd = sign * f(d);
            }
        }
        best = std::max({best, fc, fd});
    }
    // The search always maximises sign·f, so the factor is taken out again here: with sign −1 and
    // a smallest f of −3, best is 3 and the result −3.
    return sign * best;
}

} // namespace

CQuellorDoc::CQuellorDoc() = default;

// Replaces the whole study but keeps this document's own hooks. They are copied out first because
// the assignment overwrites them with those of the other study.
void CQuellorDoc::AssignStudy(const CQuellorDoc& study) {
    const Hook onLoaded = m_onLoaded;
    const Hook updateAllViews = m_updateAllViews;
    *this = study;
    m_onLoaded = onLoaded;
    m_updateAllViews = updateAllViews;
}

// The course value was computed when the mark was set or loaded; the exact one is computed anew at
// each call. Slot 0 lies below the first mark, so its stored value is returned under either model.
// The index is not checked against the mark count.
float CQuellorDoc::MarkPotential(int i, FieldModel model) const {
    if (model == FieldModel::Course || i < 1)
        return m_markPotential[i];
    return float(ExactPotentialAt(m_markX[i], m_markY[i]));
}

float CQuellorDoc::PointPotential(FieldModel model) const {
    return model == FieldModel::Course ? m_pointPotential : float(ExactPotentialAt(m_pointX, m_pointY));
}

// Slot 0 of m_answerOk is the grade of the two extremes and is left out; slots 1 to 8 are the
// lines.
int CQuellorDoc::AcceptedLines() const {
    int accepted = 0;
    for (int i = 1; i <= 8; ++i)
        accepted += m_answerOk[i] == 1;
    return accepted;
}

// Zero stands for an empty entry, so a study whose ten entries are all 0 V counts as having none.
bool CQuellorDoc::HasEntries() const {
    return m_enteredMax != 0 || m_enteredMin != 0 ||
           std::any_of(std::begin(m_enteredLevel), std::end(m_enteredLevel), [](float v) { return v != 0; });
}

bool CQuellorDoc::OnNewDocument() {
    // Assigning a fresh document clears everything not set below, while AssignStudy saves the
    // hooks.
    AssignStudy(CQuellorDoc());

    m_gridDivisions = 10;
    m_xMax = 10;
    m_yMax = 10;
    m_xMin = 0;
    m_yMin = 0;
    m_stepX = 1;
    m_stepY = 1;
    m_pointX = 5;
    m_pointY = 5;
    m_wire[0] = {2, 4};
    m_wire[1] = {8, 4};
    // So far away, the third wire barely couples with the others: ln(D13/d13) is about 0.0004,
    // against ln(2·4/0.02) ≈ 5.99 for wire 1 itself.
    m_wire[2] = {8000, 4000};
    m_pi = 3.1415927f;
    m_wirePotential[0] = 2500;
    m_wirePotential[1] = -2500;
    m_wirePotential[2] = 0;
    for (int k = 0; k < 3; ++k)
        m_streamWeight[k] = m_wirePotential[k] / 10;
    m_potentialMax = -1000000;
    m_potentialMin = 1000000;
    m_eps0 = 8.856e-12;
    m_gamma = 1e-6;
    m_wireRadius = 0.02f;
    m_markCount = 0;

    // The coefficients come first, since the potential scan reads the charges they yield.
    ComputeCoefficients();
    ComputePotentialLevels();
    ComputeStreamLevels();
    m_modified = false;
    return true;
}

// Solves the line by the method of images. Distances give the potential coefficients m_alpha,
// their inverse m_betta gives the charges from the wire potentials, and capacitances,
// conductances, currents, energy and loss follow from these. The matrices and m_tau count from 1,
// but m_wire and m_wirePotential from 0, hence the shifted indices.
void CQuellorDoc::ComputeCoefficients() {
    const auto& w = m_wire;
    // The differences are formed in double, and only the finished distance is narrowed to float.
    auto distance = [](double dx, double dy) { return float(std::sqrt(dx * dx + dy * dy)); };
    m_d12 = distance(double(w[0].x) - w[1].x, double(w[0].y) - w[1].y);
    m_d13 = distance(double(w[0].x) - w[2].x, double(w[0].y) - w[2].y);
    m_d23 = distance(double(w[1].x) - w[2].x, double(w[1].y) - w[2].y);
    // Adding the heights instead of subtracting them gives the distance from one wire to the image
    // of the other below the ground.
    m_D12 = distance(double(w[0].x) - w[1].x, double(w[0].y) + w[1].y);
    m_D13 = distance(double(w[0].x) - w[2].x, double(w[0].y) + w[2].y);
    m_D23 = distance(double(w[1].x) - w[2].x, double(w[1].y) + w[2].y);

    const double k = 1.0 / (2.0 * m_pi * m_eps0); // m/F
    auto& a = m_alpha;
    // A wire's own image lies 2y below it. LineGeometryProblem demands y > r, so the ratio exceeds
    // 2 and the logarithm is positive.
    for (int i = 1; i <= 3; ++i)
        a[i][i] = k * std::log(2.0 * w[i - 1].y / m_wireRadius);
    a[2][1] = k * std::log(double(m_D12) / m_d12);
    a[3][1] = k * std::log(double(m_D13) / m_d13);
    a[3][2] = k * std::log(double(m_D23) / m_d23);
    // The mirrored elements must be filled before the determinant and the inverse, which read both
    // halves of the matrix.
    a[1][2] = a[2][1];
    a[1][3] = a[3][1];
    a[2][3] = a[3][2];

    const double det = a[1][1] * a[2][2] * a[3][3] + a[1][2] * a[2][3] * a[3][1] +
                       a[2][1] * a[3][2] * a[1][3] - a[1][3] * a[2][2] * a[3][1] -
                       a[1][2] * a[2][1] * a[3][3] - a[2][3] * a[3][2] * a[1][1];

    auto& b = m_betta;
    // The inverse is built from cofactors, shortened by symmetry: a[2][3] squared stands for
    // a[2][3]·a[3][2]. A determinant of zero leaves non-finite values here, which
    // LineGeometryProblem looks for.
    b[1][1] = (a[2][2] * a[3][3] - a[2][3] * a[2][3]) / det;
    b[2][2] = (a[1][1] * a[3][3] - a[1][3] * a[1][3]) / det;
    b[3][3] = (a[1][1] * a[2][2] - a[1][2] * a[1][2]) / det;
    b[2][1] = (a[3][1] * a[2][3] - a[2][1] * a[3][3]) / det;
    b[1][2] = b[2][1];
    b[3][1] = (a[2][1] * a[3][2] - a[3][1] * a[2][2]) / det;
    b[1][3] = b[3][1];
    b[3][2] = (a[3][1] * a[1][2] - a[1][1] * a[3][2]) / det;
    b[2][3] = b[3][2];

    const double* U = m_wirePotential;
    for (int i = 1; i <= 3; ++i)
        m_tau[i] = b[i][1] * U[0] + b[i][2] * U[1] + b[i][3] * U[2];

    auto& C = m_C;
    // A row sum is the wire's capacitance to ground, and a negated off-diagonal element the one
    // between two wires, so that τ_1 = C11·U1 + C12·(U1 − U2) + C13·(U1 − U3).
    C[1][1] = b[1][1] + b[1][2] + b[1][3];
    C[2][2] = b[2][2] + b[2][1] + b[2][3];
    C[3][3] = b[3][3] + b[3][1] + b[3][2];
    C[2][1] = C[1][2] = -b[1][2];
    C[3][1] = C[1][3] = -b[1][3];
    C[3][2] = C[2][3] = -b[2][3];

    // The leakage current spreads like the electric field, so conductances and currents are the
    // capacitances and charges times one factor. With the values of a new document it is 1e-6 /
    // 8.856e-12, about 1.13e5.
    const double conductancePerCapacitance = m_gamma / m_eps0; // 1/s
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j)
            m_G[i][j] = conductancePerCapacitance * C[i][j];
        m_I[i] = conductancePerCapacitance * m_tau[i];
    }

    // W = ½ Σ tau_k·U_k, the energy of the field per metre of line.
    m_energy = 0.5 * (m_tau[1] * U[0] + m_tau[2] * U[1] + m_tau[3] * U[2]);
    m_lossPower = m_I[1] * U[0] + m_I[2] * U[1] + m_I[3] * U[2];
    // This stands at the end because PotentialAt needs the new m_tau.
    m_pointPotential = float(PotentialAt(m_pointX, m_pointY));
}

// Sums over the wires the potential of each charge and its opposite image, using the charges of
// the last ComputeCoefficients. On the ground, y = 0, both distances are equal and every logarithm
// is 0, so the ground is at 0 V. Nothing is cut off below the ground or inside a wire;
// ExactPotentialAt does that.
double CQuellorDoc::PotentialAt(double x, double y) const {
    double sum = 0;
    for (int k = 0; k < 3; ++k) {
        const double dx = x - m_wire[k].x;
        const double dyCharge = y - m_wire[k].y;
        const double dyImage = y + m_wire[k].y;
        double r = std::sqrt(dx * dx + dyCharge * dyCharge);
        double R = std::sqrt(dx * dx + dyImage * dyImage);
        // On a wire's (or an image's) axis the distance is taken as the wire radius: the potential
        // there is that of the wire's surface, not an infinity.
        if (r == 0)
            r = m_wireRadius;
        if (R == 0)
            R = m_wireRadius;
        sum += m_tau[k + 1] * std::log(R / r) / (2 * m_pi * m_eps0);
    }
    return sum;
}

double CQuellorDoc::ChargeFieldX(double x, double y, double xq, double yq, double tau) const {
    const double r = std::sqrt((x - xq) * (x - xq) + (y - yq) * (y - yq));
    if (r == 0)
        return 0; // no direction on the charge itself
    const double theta = Complex(xq - x, yq - y).Argument();
    return -tau / (2 * m_pi * m_eps0 * r) * std::cos(theta);
}

double CQuellorDoc::ChargeFieldY(double x, double y, double xq, double yq, double tau) const {
    const double r = std::sqrt((x - xq) * (x - xq) + (y - yq) * (y - yq));
    if (r == 0)
        return 0;
    const double theta = Complex(xq - x, yq - y).Argument();
    return tau / (2 * m_pi * m_eps0 * r) * std::sin(theta);
}

// The two tests are independent rather than an else-if, because the first value of a scan has to
// set both extremes. A NaN fails both and changes nothing.
void CQuellorDoc::UpdateExtremes(double value, float& max, float& min) const {
    if (value > max)
        max = float(value);
    if (value < min)
        min = float(value);
}

// Evaluates function at 100 points on a circle of the given radius around each wire, the angle
// stepped by 2π/100 in single precision and the points rounded to float.
template <class Function>
void CQuellorDoc::ScanCircles(double radius, float& max, float& min, Function function) const {
    // The angle is summed up step by step in float, so its rounding accumulates around the circle.
    // Computing i·step instead would move the points slightly, and the extremes and levels with
    // them.
    const float step = 2 * m_pi / kScanPointsPerWire;
    for (const Wire& wire : m_wire) {
        float theta = 0;
        for (int i = 0; i < kScanPointsPerWire; ++i) {
            const float x = float(wire.x + radius * std::cos(double(theta)));
            const float y = float(wire.y + radius * std::sin(double(theta)));
            UpdateExtremes(function(x, y), max, min);
            theta += step;
        }
    }
}

// Finds the extremes on circles of 20 radii around the wires and spreads eight levels between
// them. The starting values must be reset on each call, or the extremes of an earlier line would
// survive.
void CQuellorDoc::ComputePotentialLevels() {
    m_potentialMax = float(-kExtremeStart);
    m_potentialMin = float(kExtremeStart);
    ScanCircles(20.0 * m_wireRadius, m_potentialMax, m_potentialMin,
                [this](double x, double y) { return PotentialAt(x, y); });
    // Seven intervals put the first level on the minimum and the last on the maximum: from −700 to
    // 700 the step is 200 and the levels run −700, −500, up to 700.
    const float delta = float((double(m_potentialMax) - m_potentialMin) / 7);
    for (int i = 0; i < 8; ++i)
        m_potentialLevel[i] = float(m_potentialMin + double(i) * delta);
}

// Grades the entries against freshly computed levels. It only ever sets grades to 1, so a caller
// must zero m_answerOk first, or an earlier acceptance would remain.
void CQuellorDoc::CheckEnteredPotentials() {
    ComputePotentialLevels();
    if (GradingRule::ExtremesAccepted(m_enteredMax, m_enteredMin, m_potentialMax, m_potentialMin))
        m_answerOk[0] = 1;
    for (int i = 0; i < 8; ++i)
        if (GradingRule::LineError(m_potentialLevel[i], m_enteredLevel[i], m_enteredMax, m_enteredMin)
                .Accepted())
            m_answerOk[i + 1] = 1;
}

// Each wire adds an angle around itself, weighted by the size of its m_streamWeight; a wire at 0 V
// adds nothing. The images take no part.
double CQuellorDoc::StreamFunctionAt(double x, double y) const {
    double sum = 0;
    for (int k = 0; k < 3; ++k) {
        const double w = m_streamWeight[k];
        // For a weight that is not positive the horizontal difference is reversed, which mirrors
        // the angle about the vertical through the wire.
        const Complex z =
            w > 0 ? Complex(x - m_wire[k].x, y - m_wire[k].y) : Complex(m_wire[k].x - x, y - m_wire[k].y);
        const double theta = m_pi - z.Argument();
        sum += -std::fabs(w) * theta / (2 * m_pi);
    }
    return sum;
}

// Works like ComputePotentialLevels, but on circles of 5 radii and with the stream function.
void CQuellorDoc::ComputeStreamLevels() {
    m_streamMax = float(-kExtremeStart);
    m_streamMin = float(kExtremeStart);
    for (float& level : m_streamLevel)
        level = 0;
    ScanCircles(5.0 * m_wireRadius, m_streamMax, m_streamMin,
                [this](double x, double y) { return StreamFunctionAt(x, y); });
    // Eight intervals for eight levels leave the maximum itself out: from −400 to 400 the step is
    // 100 and the last level is 300.
    const float delta = float((double(m_streamMax) - m_streamMin) / 8);
    for (int i = 0; i < 8; ++i)
        m_streamLevel[i] = float(m_streamMin + double(i) * delta);
}

// The comparison is strict, so a point exactly on the surface counts as outside. With wires that
// do not overlap, at most one can match.
int CQuellorDoc::WireAt(double x, double y) const {
    for (int k = 0; k < 3; ++k) {
        const double dx = x - m_wire[k].x;
        const double dy = y - m_wire[k].y;
        if (std::sqrt(dx * dx + dy * dy) < m_wireRadius)
            return k;
    }
    return -1;
}

// The ground line y = 0 itself is not inside the conductor.
bool CQuellorDoc::InConductor(double x, double y) const {
    return y < 0 || WireAt(x, y) >= 0;
}

// Inside a conductor the potential is constant, so the formula is replaced by 0 V in the ground
// and by the wire's own potential in a wire. The ground is tested first.
double CQuellorDoc::ExactPotentialAt(double x, double y) const {
    if (y < 0)
        return 0;
    const int wire = WireAt(x, y);
    return wire >= 0 ? m_wirePotential[wire] : PotentialAt(x, y);
}

double CQuellorDoc::PotentialAt(double x, double y, FieldModel model) const {
    return model == FieldModel::Exact ? ExactPotentialAt(x, y) : PotentialAt(x, y);
}

// Differs from ComputePotentialLevels in locating the extremes by a refined search in double
// instead of 100 float points per wire, and in returning the levels without touching the members.
CQuellorDoc::PotentialLevels CQuellorDoc::ExactPotentialLevels() const {
    PotentialLevels levels;
    levels.max = -kExtremeStart;
    levels.min = kExtremeStart;
    const double radius = 20.0 * m_wireRadius;
    for (const Wire& wire : m_wire) {
        auto at = [&](double theta) {
            return ExactPotentialAt(wire.x + radius * std::cos(theta), wire.y + radius * std::sin(theta));
        };
        levels.max = std::max(levels.max, CircleExtreme(at, 1));
        levels.min = std::min(levels.min, CircleExtreme(at, -1));
    }
    // Seven steps again, so levels 0 and 7 are the extremes, narrowed to float.
    const double delta = (levels.max - levels.min) / 7;
    for (int i = 0; i < 8; ++i)
        levels.level[i] = float(levels.min + i * delta);
    return levels;
}

// Potentials are narrowed to float here; a finite double beyond the float range has no value to
// narrow to, so CheckProblem tests that range before calling this.
LineParameters CQuellorDoc::GetLineParameters() const {
    LineParameters line;
    for (int k = 0; k < 3; ++k) {
        line.wireX[k] = m_wire[k].x;
        line.wireY[k] = m_wire[k].y;
        line.wirePotential[k] = float(m_wirePotential[k]);
    }
    line.radius = m_wireRadius;
    line.pointX = m_pointX;
    line.pointY = m_pointY;
    return line;
}

// Tests from general to specific and returns the first problem found. Finiteness comes first, so
// that no later comparison meets a NaN, and the plain cases, a wire on the ground or two in one
// place, come before the contact tests that would also catch them, so that the message is more
// exact.
CoreMessage CQuellorDoc::LineGeometryProblem(const LineParameters& line) {
    for (int k = 0; k < 3; ++k)
        if (!Finite(line.wireX[k]) || !Finite(line.wireY[k]) || !Finite(line.wirePotential[k]))
            return {kContext,
                    LAB_TRANSLATE_NOOP("CQuellorDoc", "Параметры провода %1 не являются конечными числами."),
                    {WireNumber(k)}};
    if (!Finite(line.radius) || !Finite(line.pointX) || !Finite(line.pointY))
        return {kContext,
                LAB_TRANSLATE_NOOP("CQuellorDoc",
                                   "Радиус или координаты заданной точки не являются конечными числами.")};
    if (!(line.radius > 0))
        return {kContext, LAB_TRANSLATE_NOOP("CQuellorDoc", "Радиус проводов должен быть больше нуля.")};
    for (int k = 0; k < 3; ++k)
        if (!(line.wireY[k] > 0))
            return {kContext,
                    LAB_TRANSLATE_NOOP("CQuellorDoc",
                                       "Провод %1 лежит на линии земли или ниже её (Y = %2 м): провода "
                                       "должны быть выше Y = 0."),
                    {WireNumber(k), Number(line.wireY[k])}};
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (line.wireX[i] == line.wireX[j] && line.wireY[i] == line.wireY[j])
                return {kContext,
                        LAB_TRANSLATE_NOOP("CQuellorDoc", "Провода %1 и %2 находятся в одной точке."),
                        {WireNumber(i), WireNumber(j)}};
    // The surface of a wire must stay above the ground: y_k > r.
    for (int k = 0; k < 3; ++k)
        if (!(line.wireY[k] > line.radius))
            return {kContext,
                    LAB_TRANSLATE_NOOP("CQuellorDoc",
                                       "Провод %1 касается земли: его высота Y = %2 м не больше радиуса "
                                       "r = %3 м. Высота провода должна быть больше радиуса."),
                    {WireNumber(k), Number(line.wireY[k]), Number(line.radius)}};
    // The surfaces of two wires must not touch: d_ij > 2r, the distance of the axes in double precision.
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) {
            const double d =
                std::hypot(double(line.wireX[i]) - line.wireX[j], double(line.wireY[i]) - line.wireY[j]);
            // With a radius of 0.02 m the axes must be more than 0.04 m apart; exactly 2r is
            // refused as contact.
            if (!(d > 2.0 * line.radius))
                return {kContext,
                        LAB_TRANSLATE_NOOP(
                            "CQuellorDoc",
                            "Провода %1 и %2 касаются или перекрываются: расстояние между их осями %3 м "
                            "не больше двух радиусов (%4 м). Провода должны отстоять друг от друга "
                            "больше чем на 2r."),
                        {WireNumber(i), WireNumber(j), Number(d), Number(2.0 * line.radius)}};
        }
    // The given point must lie outside each wire and each image, surfaces included.
    for (int k = 0; k < 3; ++k) {
        const double dx = double(line.pointX) - line.wireX[k];
        const double dyCharge = double(line.pointY) - line.wireY[k];
        const double dyImage = double(line.pointY) + line.wireY[k];
        if (std::sqrt(dx * dx + dyCharge * dyCharge) <= line.radius)
            return {kContext,
                    LAB_TRANSLATE_NOOP("CQuellorDoc", "Заданная точка лежит на проводе %1."),
                    {WireNumber(k)}};
        if (std::sqrt(dx * dx + dyImage * dyImage) <= line.radius)
            return {kContext,
                    LAB_TRANSLATE_NOOP("CQuellorDoc",
                                       "Заданная точка лежит на зеркальном изображении провода %1."),
                    {WireNumber(k)}};
    }
    // What remains can only be seen by solving the line, which is done in a throwaway document.
    // OnNewDocument supplies it with the constants ComputeCoefficients divides by.
    CQuellorDoc trial;
    trial.OnNewDocument();
    for (int k = 0; k < 3; ++k) {
        trial.m_wire[k] = {line.wireX[k], line.wireY[k]};
        trial.m_wirePotential[k] = line.wirePotential[k];
    }
    trial.m_wireRadius = line.radius;
    trial.m_pointX = line.pointX;
    trial.m_pointY = line.pointY;
    trial.ComputeCoefficients();
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            if (!std::isfinite(trial.m_betta[i][j]))
                return {kContext,
                        LAB_TRANSLATE_NOOP("CQuellorDoc", "Система потенциальных коэффициентов вырождена: "
                                                          "измените расположение или радиус проводов.")};
    return {};
}

// Adds to the geometry a rule that depends on this study's work field. A line that passes is
// applied in full, as ApplyLineParameters then finds no wire below the lower edge.
CoreMessage CQuellorDoc::LineParametersProblem(const LineParameters& line) const {
    if (CoreMessage problem = LineGeometryProblem(line); !problem.Empty())
        return problem;
    for (int k = 0; k < 3; ++k)
        if (line.wireY[k] < m_yMin)
            return {kContext,
                    LAB_TRANSLATE_NOOP("CQuellorDoc",
                                       "Провод %1 лежит ниже нижней границы рабочего поля (Ymin = %2 м)."),
                    {WireNumber(k), Number(m_yMin)}};
    return {};
}

// Takes over a line and starts the study afresh. It does not test the geometry, so
// LineGeometryProblem has to be asked first. The result is a bit mask of the wires whose height
// was not taken over.
int CQuellorDoc::ApplyLineParameters(const LineParameters& line) {
    // The comparison is made on narrowed values, so confirming an unchanged line also keeps
    // potentials that the document holds in double precision.
    if (line == GetLineParameters()) // the line as it is: the study stays as it is
        return 0;
    m_pointX = line.pointX;
    m_pointY = line.pointY;
    int keptWires = 0;
    for (int k = 0; k < 3; ++k) {
        m_wire[k].x = line.wireX[k];
        // Such a wire gets its new x but keeps its old height: wires 1 and 3 together give 1 + 4 =
        // 5.
        if (line.wireY[k] < m_yMin)
            keptWires |= 1 << k;
        else
            m_wire[k].y = line.wireY[k];
    }
    for (int k = 0; k < 3; ++k) {
        m_wirePotential[k] = line.wirePotential[k];
        m_streamWeight[k] = m_wirePotential[k] / 10;
    }
    m_wireRadius = line.radius;
    // Marks and entries belong to the old line. Clearing has to come before the levels are
    // computed, as it zeroes them too.
    ClearStudy();
    ComputeCoefficients();
    ComputePotentialLevels();
    ComputeStreamLevels();
    m_modified = true;
    return keptWires;
}

void CQuellorDoc::ClearStudy() {
    m_markCount = 0;
    m_enteredMax = 0;
    m_enteredMin = 0;
    for (int i = 0; i < 8; ++i) {
        m_enteredLevel[i] = 0;
        m_potentialLevel[i] = 0;
    }
    for (int& grade : m_answerOk)
        grade = 0;
}

WorkField CQuellorDoc::GetWorkField() const {
    return {m_xMin, m_xMax, m_yMin, m_yMax};
}

// A reversed field, with xMax below xMin, passes, since only the size of the extent is tested.
CoreMessage CQuellorDoc::WorkFieldProblem(const WorkField& field) {
    if (!Finite(field.xMin) || !Finite(field.xMax) || !Finite(field.yMin) || !Finite(field.yMax))
        return {kContext,
                LAB_TRANSLATE_NOOP("CQuellorDoc", "Границы рабочего поля должны быть конечными числами.")};
    if (field.xMax == field.xMin)
        return {kContext,
                LAB_TRANSLATE_NOOP("CQuellorDoc",
                                   "Ширина рабочего поля равна нулю: Xmax должен отличаться от Xmin.")};
    if (field.yMax == field.yMin)
        return {kContext,
                LAB_TRANSLATE_NOOP("CQuellorDoc",
                                   "Высота рабочего поля равна нулю: Ymax должен отличаться от Ymin.")};
    // A pixel becomes metres through the extent times the pixel offset in single precision; on the
    // largest plot square that product must stay a finite float: |extent| ≤ FLT_MAX / kLargestPlotSide.
    constexpr float kLargestExtent = std::numeric_limits<float>::max() / WorkField::kLargestPlotSide;
    // The difference is taken in float and may overflow: 3e38 − (−3e38) is infinite and fails this
    // test.
    if (!(std::fabs(field.xMax - field.xMin) <= kLargestExtent))
        return {kContext,
                LAB_TRANSLATE_NOOP("CQuellorDoc",
                                   "Ширина рабочего поля |Xmax − Xmin| не может превышать %1 м: иначе "
                                   "координаты точек поля не представимы числами одинарной точности."),
                {Number(kLargestExtent)}};
    if (!(std::fabs(field.yMax - field.yMin) <= kLargestExtent))
        return {kContext,
                LAB_TRANSLATE_NOOP("CQuellorDoc",
                                   "Высота рабочего поля |Ymax − Ymin| не может превышать %1 м: иначе "
                                   "координаты точек поля не представимы числами одинарной точности."),
                {Number(kLargestExtent)}};
    return {};
}

// Only the grid steps follow from the work field. Charges, levels and marks do not depend on it
// and stay as they are. The field is not tested here, so WorkFieldProblem has to come first.
void CQuellorDoc::ApplyWorkField(const WorkField& field) {
    if (field == GetWorkField())
        return;
    m_xMin = field.xMin;
    m_xMax = field.xMax;
    m_yMin = field.yMin;
    m_yMax = field.yMax;
    UpdateSteps();
    m_modified = true;
}

void CQuellorDoc::UpdateSteps() {
    m_stepX = float((double(m_xMax) - m_xMin) / m_gridDivisions);
    m_stepY = float((double(m_yMax) - m_yMin) / m_gridDivisions);
}

EnteredPotentials CQuellorDoc::GetEnteredPotentials() const {
    EnteredPotentials entered;
    entered.max = m_enteredMax;
    entered.min = m_enteredMin;
    for (int i = 0; i < 8; ++i)
        entered.level[i] = m_enteredLevel[i];
    return entered;
}

// Stores the entries and grades them at once. The old grades are zeroed because
// CheckEnteredPotentials never takes one back.
void CQuellorDoc::ApplyEnteredPotentials(const EnteredPotentials& entered) {
    m_enteredMax = entered.max;
    m_enteredMin = entered.min;
    for (int i = 0; i < 8; ++i)
        m_enteredLevel[i] = entered.level[i];
    for (int& grade : m_answerOk)
        grade = 0;
    ComputePotentialLevels();
    CheckEnteredPotentials();
    m_modified = true;
}

// Returns the slot of the new mark, counted from 1, or 0 when the list is full or a coordinate is
// not finite. The stored potential is that of the course model.
int CQuellorDoc::AddMark(float x, float y) {
    if (m_markCount >= kMaxMarks || !Finite(x) || !Finite(y))
        return 0;
    const int slot = ++m_markCount;
    m_markX[slot] = x;
    m_markY[slot] = y;
    m_markPotential[slot] = float(PotentialAt(x, y));
    m_modified = true;
    return slot;
}

bool CQuellorDoc::DeleteLastMark() {
    if (m_markCount <= 0)
        return false;
    // Only the count goes down; the values stay in their slot until the next AddMark overwrites
    // them.
    --m_markCount;
    m_modified = true;
    return true;
}

bool CQuellorDoc::DeleteAllMarks() {
    // Without marks nothing changes, and the study is not flagged as modified.
    if (m_markCount < 1)
        return false;
    m_markCount = 0;
    m_modified = true;
    return true;
}

// Rebuilds everything derived from the stored values. The coefficients must precede the mark
// potentials and levels, which read the charges, and the stream weights must precede the stream
// levels. The modified flag is left to the caller.
void CQuellorDoc::RecomputeAfterLoad() {
    UpdateSteps();
    ComputeCoefficients();
    for (int i = 1; i <= m_markCount; ++i)
        m_markPotential[i] = float(PotentialAt(m_markX[i], m_markY[i]));
    for (int k = 0; k < 3; ++k)
        m_streamWeight[k] = m_wirePotential[k] / 10;
    ComputePotentialLevels();
    ComputeStreamLevels();
    for (int& grade : m_answerOk)
        grade = 0;
    CheckEnteredPotentials();
}

void CQuellorDoc::UpdateAllViews() const {
    // A document without views leaves the hook empty, and the call does nothing.
    if (m_updateAllViews)
        m_updateAllViews();
}
