// The JSON report of a study: every number reading back as the member's value,
// and a value the model could not compute written as null.
#include "QuellorDoc.h"
#include "QuellorReport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace {

TEST(QuellorReport, JsonNumbersReadBackExactly) {
    CQuellorDoc doc;
    doc.OnNewDocument();
    doc.AddMark(3.3f, 2.7f);
    const std::string json = QuellorReport::Json(doc);
    const nlohmann::json read = nlohmann::json::parse(json);
    EXPECT_EQ(read["wireRadius"].get<double>(), double(doc.m_wireRadius));
    EXPECT_EQ(read["energy"].get<double>(), doc.m_energy);
    EXPECT_EQ(read["betta"][0][1].get<double>(), doc.m_betta[1][2]);
    EXPECT_EQ(read["tau"][2].get<double>(), doc.m_tau[3]);
    EXPECT_EQ(read["marks"][0][1].get<double>(), double(doc.m_markY[1]));
    EXPECT_EQ(read["marks"][0][2].get<double>(), double(doc.m_markPotential[1]));
    EXPECT_EQ(read["markCount"], 1);
}

TEST(QuellorReport, NonFiniteValuesAreNull) {
    CQuellorDoc doc;
    doc.OnNewDocument();
    doc.m_energy = std::nan("");
    doc.m_alpha[2][3] = INFINITY;
    const std::string json = QuellorReport::Json(doc);
    const nlohmann::json read = nlohmann::json::parse(json);
    EXPECT_TRUE(read["energy"].is_null()) << json;
    EXPECT_TRUE(read["alpha"][1][2].is_null());
    EXPECT_FALSE(read["alpha"][1][1].is_null());
}

} // namespace
