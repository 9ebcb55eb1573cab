#include "QuellorReport.h"

#include "ExactFieldLines.h"
#include "QuellorDoc.h"

#include <nlohmann/json.hpp>

#include <cstdarg>
#include <cstdio>

namespace {

// Formats one piece into a fixed buffer: vsnprintf keeps at most 511 bytes and the closing zero,
// and cuts the rest, so a long line has to be joined from several calls. Arguments must fit the
// format by hand; a float is widened to double, as %g expects.
std::string Printf(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// A 3 × 3 matrix in the result tables' cell format, rows i = 1..3.
std::string MatrixText(const char* title, const double (&m)[4][4]) {
    std::string text = std::string(title) + "\n";
    for (int i = 1; i <= 3; ++i) {
        text += Printf("  %2i ", i);
        // Four significant digits per cell: 1500 reads 1.500e+03.
        for (int j = 1; j <= 3; ++j)
            text += Printf("%.3e ", m[i][j]);
        text += "\n";
    }
    return text;
}

std::string VectorText(const char* title, const double (&v)[4]) {
    // The five blanks are as wide as the row label "  %2i " of MatrixText, so the values start in
    // the same column as a matrix row's.
    std::string text = std::string(title) + "\n     ";
    for (int i = 1; i <= 3; ++i)
        text += Printf("%.3e ", v[i]);
    return text + "\n";
}

// count elements of a member array from values on (float ones widened to double).
template <class T> nlohmann::ordered_json Values(const T* values, int count) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    // Widening shows the float's exact neighbourhood: a float 0.1 is written as
    // 0.10000000149011612.
    for (int i = 0; i < count; ++i)
        array.push_back(values[i]);
    return array;
}

// Rows i = 1..3 of elements j = 1..3.
nlohmann::ordered_json Matrix(const double (&m)[4][4]) {
    // Each row is passed from its element 1, so the JSON counts from 0: m_C[1][2] becomes C[0][1].
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int i = 1; i <= 3; ++i)
        rows.push_back(Values(&m[i][1], 3));
    return rows;
}

// The exact model's own levels (from the exact extremes) and the number of traced lines per wire.
std::string ExactLevelsText(const CQuellorDoc& d) {
    const CQuellorDoc::PotentialLevels levels = d.ExactPotentialLevels();
    std::string t = Printf("Потенциалы линий точной модели (В): максимум %.6g, минимум %.6g, уровни",
                           levels.max, levels.min);
    for (float level : levels.level)
        t += Printf(" %.6g", level);
    t += "\nСиловые линии точной модели от проводов 1, 2, 3:";
    // LineCount takes the wire from 0, so k = 0 gives the number for wire 1 of the heading.
    for (int k = 0; k < 3; ++k)
        t += Printf(" %d", ExactFieldLines::LineCount(d, d.GetWorkField(), k));
    return t + "\n";
}

} // namespace

std::string QuellorReport::Text(const CQuellorDoc& d, FieldModel model) {
    std::string t = model == FieldModel::Exact ? "Модель поля: точная\n" : "";
    t += "Трехпроводная линия\n";
    for (int k = 0; k < 3; ++k)
        t += Printf("  провод %d: X = %g м, Y = %g м, потенциал %.15g В\n", k + 1, d.m_wire[k].x,
                    d.m_wire[k].y, d.m_wirePotential[k]);
    t +=
        Printf("  радиус проводов %g м; заданная точка (%g, %g) м\n", d.m_wireRadius, d.m_pointX, d.m_pointY);
    t += Printf("Рабочее поле: X от %g до %g м, Y от %g до %g м\n", d.m_xMin, d.m_xMax, d.m_yMin, d.m_yMax);
    t += Printf("Расстояния (м): d12 %g, d13 %g, d23 %g, D12 %g, D13 %g, D23 %g\n", d.m_d12, d.m_d13, d.m_d23,
                d.m_D12, d.m_D13, d.m_D23);
    t += MatrixText("alpha(i,j), м/Ф", d.m_alpha);
    t += MatrixText("betta(i,j), Ф/м", d.m_betta);
    t += VectorText("tau(i), Кл/м", d.m_tau);
    t += MatrixText("C(i,j), Ф/м", d.m_C);
    t += MatrixText("G(i,j), См/м", d.m_G);
    t += VectorText("I(i), А/м", d.m_I);
    // Energy and losses get 15 digits, where %.6g would round 1234567 to 1.23457e+06.
    t += Printf("Энергия Поля  (Дж/м) %.15g\n", d.m_energy);
    t += Printf("Мощность Потерь (Вт/м) %.15g\n", d.m_lossPower);
    t += Printf("Потенциал Заданной Точки (В) %.6g\n", d.PointPotential(model));
    t += Printf("Потенциалы линий (В): максимум %.6g, минимум %.6g\n", d.m_potentialMax, d.m_potentialMin);
    for (int i = 0; i < 8; ++i)
        t += Printf("  линия %d: %.6g\n", i + 1, d.m_potentialLevel[i]);
    t += Printf("Силовые линии: максимум %.6g, минимум %.6g, уровни", d.m_streamMax, d.m_streamMin);
    for (float level : d.m_streamLevel)
        t += Printf(" %.6g", level);
    t += "\n";
    if (model == FieldModel::Exact)
        t += ExactLevelsText(d);
    t += Printf("Введено: максимум %.6g %s, минимум %.6g\n", d.m_enteredMax,
                d.m_answerOk[0] ? "(принято)" : "(не принято)", d.m_enteredMin);
    for (int i = 0; i < 8; ++i)
        t += Printf("  линия %d: %.6g %s\n", i + 1, d.m_enteredLevel[i],
                    d.m_answerOk[i + 1] ? "(принято)" : "(не принято)");
    t += Printf("Отмеченные точки: %d\n", d.m_markCount);
    for (int i = 1; i <= d.m_markCount; ++i)
        t += Printf("  %3d: X = %g м, Y = %g м, потенциал %.6g В\n", i, d.m_markX[i], d.m_markY[i],
                    d.MarkPotential(i, model));
    return t;
}

std::string QuellorReport::Json(const CQuellorDoc& d, FieldModel model) {
    // An ordered_json keeps its keys in the order of insertion, so the order of the assignments
    // below is the order in the output.
    nlohmann::ordered_json j;
    j["model"] = FieldModelName(model);
    j["wire"] = nlohmann::ordered_json::array();
    // A list of pairs that each begin with a string becomes an object, so a wire is {"x": …, "y":
    // …}.
    for (const auto& wire : d.m_wire)
        j["wire"].push_back({{"x", wire.x}, {"y", wire.y}});
    j["wirePotential"] = Values(d.m_wirePotential, 3);
    j["wireRadius"] = d.m_wireRadius;
    j["pointX"] = d.m_pointX;
    j["pointY"] = d.m_pointY;
    j["xMin"] = d.m_xMin;
    j["xMax"] = d.m_xMax;
    j["yMin"] = d.m_yMin;
    j["yMax"] = d.m_yMax;
    j["stepX"] = d.m_stepX;
    j["stepY"] = d.m_stepY;
    j["d12"] = d.m_d12;
    j["d13"] = d.m_d13;
    j["d23"] = d.m_d23;
    j["D12"] = d.m_D12;
    j["D13"] = d.m_D13;
    j["D23"] = d.m_D23;
    j["alpha"] = Matrix(d.m_alpha);
    j["betta"] = Matrix(d.m_betta);
    j["tau"] = Values(&d.m_tau[1], 3);
    j["C"] = Matrix(d.m_C);
    j["G"] = Matrix(d.m_G);
    j["I"] = Values(&d.m_I[1], 3);
    j["energy"] = d.m_energy;
    j["lossPower"] = d.m_lossPower;
    j["pointPotential"] = d.PointPotential(model);
    j["potentialMax"] = d.m_potentialMax;
    j["potentialMin"] = d.m_potentialMin;
    j["potentialLevel"] = Values(d.m_potentialLevel, 8);
    j["streamWeight"] = Values(d.m_streamWeight, 3);
    j["streamMax"] = d.m_streamMax;
    j["streamMin"] = d.m_streamMin;
    j["streamLevel"] = Values(d.m_streamLevel, 8);
    // These keys are absent in the course model, not null, so a reader must test for them or look
    // at "model".
    if (model == FieldModel::Exact) {
        const CQuellorDoc::PotentialLevels levels = d.ExactPotentialLevels();
        j["exactPotentialMax"] = levels.max;
        j["exactPotentialMin"] = levels.min;
        j["exactPotentialLevel"] = Values(levels.level, 8);
        j["exactFieldLines"] = nlohmann::ordered_json::array();
        for (int k = 0; k < 3; ++k)
            j["exactFieldLines"].push_back(ExactFieldLines::LineCount(d, d.GetWorkField(), k));
    }
    j["enteredMax"] = d.m_enteredMax;
    j["enteredMin"] = d.m_enteredMin;
    j["enteredLevel"] = Values(d.m_enteredLevel, 8);
    // Nine grades against eight levels: answerOk[i + 1] goes with enteredLevel[i], and answerOk[0]
    // with the extremes.
    j["answerOk"] = Values(d.m_answerOk, 9);
    j["markCount"] = d.m_markCount;
    // Set as an array first, so that a study without marks gives [] and not a missing key. A mark
    // is a plain triple of x, y and potential, its first element being no string.
    j["marks"] = nlohmann::ordered_json::array();
    for (int i = 1; i <= d.m_markCount; ++i)
        j["marks"].push_back({d.m_markX[i], d.m_markY[i], d.MarkPotential(i, model)});
    return j.dump(2) + "\n"; // the library writes a non-finite number as null
}
