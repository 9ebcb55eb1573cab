#include "QuellorReport.h"

#include "QuellorDoc.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace {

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
        for (int j = 1; j <= 3; ++j)
            text += Printf("%.3e ", m[i][j]);
        text += "\n";
    }
    return text;
}

std::string VectorText(const char* title, const double (&v)[4]) {
    std::string text = std::string(title) + "\n     ";
    for (int i = 1; i <= 3; ++i)
        text += Printf("%.3e ", v[i]);
    return text + "\n";
}

std::string Number(double value) {
    if (!std::isfinite(value))
        return "null";
    return Printf("%.17g", value);
}

std::string Array(const double* values, int count) {
    std::string text = "[";
    for (int i = 0; i < count; ++i)
        text += (i ? ", " : "") + Number(values[i]);
    return text + "]";
}

template <class T> std::string ArrayOf(const T* values, int count) {
    double widened[9];
    for (int i = 0; i < count; ++i)
        widened[i] = double(values[i]);
    return Array(widened, count);
}

std::string Matrix(const double (&m)[4][4]) {
    std::string text = "[";
    for (int i = 1; i <= 3; ++i)
        text += (i > 1 ? ", " : "") + Array(&m[i][1], 3);
    return text + "]";
}

} // namespace

std::string QuellorReport::Text(const CQuellorDoc& d) {
    std::string t = "Трехпроводная линия\n";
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
    t += Printf("Энергия Поля  (Дж/м) %.15g\n", d.m_energy);
    t += Printf("Мощность Потерь (Вт/м) %.15g\n", d.m_lossPower);
    t += Printf("Потенциал Заданной Точки (В) %.6g\n", d.m_pointPotential);
    t += Printf("Потенциалы линий (В): максимум %.6g, минимум %.6g\n", d.m_potentialMax, d.m_potentialMin);
    for (int i = 0; i < 8; ++i)
        t += Printf("  линия %d: %.6g\n", i + 1, d.m_potentialLevel[i]);
    t += Printf("Силовые линии: максимум %.6g, минимум %.6g, уровни", d.m_streamMax, d.m_streamMin);
    for (float level : d.m_streamLevel)
        t += Printf(" %.6g", level);
    t += "\n";
    t += Printf("Введено: максимум %.6g %s, минимум %.6g\n", d.m_enteredMax,
                d.m_answerOk[0] ? "(принято)" : "(не принято)", d.m_enteredMin);
    for (int i = 0; i < 8; ++i)
        t += Printf("  линия %d: %.6g %s\n", i + 1, d.m_enteredLevel[i],
                    d.m_answerOk[i + 1] ? "(принято)" : "(не принято)");
    t += Printf("Отмеченные точки: %d\n", d.m_markCount);
    for (int i = 1; i <= d.m_markCount; ++i)
        t += Printf("  %3d: X = %g м, Y = %g м, потенциал %.6g В\n", i, d.m_markX[i], d.m_markY[i],
                    d.m_markPotential[i]);
    return t;
}

std::string QuellorReport::Json(const CQuellorDoc& d) {
    std::string wires = "[";
    for (int k = 0; k < 3; ++k)
        wires += Printf("%s{\"x\": %s, \"y\": %s}", k ? ", " : "", Number(d.m_wire[k].x).c_str(),
                        Number(d.m_wire[k].y).c_str());
    wires += "]";
    std::string marks = "[";
    for (int i = 1; i <= d.m_markCount; ++i)
        marks += (i > 1 ? ", [" : "[") + Number(d.m_markX[i]) + ", " + Number(d.m_markY[i]) + ", " +
                 Number(d.m_markPotential[i]) + "]";
    marks += "]";

    std::string j = "{\n";
    auto field = [&j](const char* key, const std::string& value) {
        j += Printf("  \"%s\": ", key) + value + ",\n";
    };
    field("wire", wires);
    field("wirePotential", Array(d.m_wirePotential, 3));
    field("wireRadius", Number(d.m_wireRadius));
    field("pointX", Number(d.m_pointX));
    field("pointY", Number(d.m_pointY));
    field("xMin", Number(d.m_xMin));
    field("xMax", Number(d.m_xMax));
    field("yMin", Number(d.m_yMin));
    field("yMax", Number(d.m_yMax));
    field("stepX", Number(d.m_stepX));
    field("stepY", Number(d.m_stepY));
    for (auto [key, value] : {std::pair{"d12", d.m_d12},
                              {"d13", d.m_d13},
                              {"d23", d.m_d23},
                              {"D12", d.m_D12},
                              {"D13", d.m_D13},
                              {"D23", d.m_D23}})
        field(key, Number(value));
    field("alpha", Matrix(d.m_alpha));
    field("betta", Matrix(d.m_betta));
    field("tau", Array(&d.m_tau[1], 3));
    field("C", Matrix(d.m_C));
    field("G", Matrix(d.m_G));
    field("I", Array(&d.m_I[1], 3));
    field("energy", Number(d.m_energy));
    field("lossPower", Number(d.m_lossPower));
    field("pointPotential", Number(d.m_pointPotential));
    field("potentialMax", Number(d.m_potentialMax));
    field("potentialMin", Number(d.m_potentialMin));
    field("potentialLevel", ArrayOf(d.m_potentialLevel, 8));
    field("streamWeight", Array(d.m_streamWeight, 3));
    field("streamMax", Number(d.m_streamMax));
    field("streamMin", Number(d.m_streamMin));
    field("streamLevel", ArrayOf(d.m_streamLevel, 8));
    field("enteredMax", Number(d.m_enteredMax));
    field("enteredMin", Number(d.m_enteredMin));
    field("enteredLevel", ArrayOf(d.m_enteredLevel, 8));
    field("answerOk", ArrayOf(d.m_answerOk, 9));
    field("markCount", Number(d.m_markCount));
    j += "  \"marks\": " + marks + "\n}\n";
    return j;
}
