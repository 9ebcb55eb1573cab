/*
 * Checks the text and JSON reports made from a coil model and a bench layout. Each test prepares
 * the layout, then calls ComputeU2, and only then asks for a report, because the reports show
 * results the model already holds.
 */
#include "BenchLayout.h"
#include "CoilModel.h"
#include "MutaviReport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

TEST(MutaviReport, JsonCarriesTheReadingsAndTheExactValues) {
    CoilModel model;
    BenchLayout layout;
    layout.Prepare(900, 700, model);
    model.ComputeU2();
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(MutaviReport::Json(model, layout));
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    // Only the presence of these keys is checked; their values are covered elsewhere or, like
    // fExact, may be null.
    for (const char* key : {"distance", "k2", "f", "fExact", "mutual", "mutualExact", "cmPerPixel", "x0"})
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    EXPECT_EQ(json["voltage1"], 0.0);
    EXPECT_EQ(json["current1"], 0.0);
    EXPECT_EQ(json["voltage2"], 0.0);
    // Exact equality requires the JSON to carry enough digits to restore the same double.
    EXPECT_EQ(json["omega"].get<double>(), model.m_omega);
    EXPECT_EQ(json["coilShift"], 0);
    EXPECT_EQ(json["scaleLength"], 20);
    EXPECT_EQ(json["changeParameters"], false);
}

TEST(MutaviReport, TextShowsTheInstruments) {
    CoilModel model;
    BenchLayout layout;
    layout.Prepare(900, 700, model);
    model.ComputeU2();
    const std::string text = MutaviReport::Text(model, layout);
    EXPECT_NE(text.find("X = "), std::string::npos);
    // The starting distance, 74 · 20 / 345.
    EXPECT_NE(text.find("4.289855"), std::string::npos) << text;
    // A reading is padded to six characters with two decimals, hence the two leading spaces.
    EXPECT_NE(text.find("\"  0.00\""), std::string::npos) << text;
    EXPECT_EQ(text.find("change the parameters"), std::string::npos);
}

TEST(MutaviReport, ZeroRadiiAreReported) {
    CoilModel model;
    model.m_radius1 = model.m_radius2 = 0;
    BenchLayout layout;
    layout.Prepare(900, 700, model);
    model.ComputeU2();
    EXPECT_NE(MutaviReport::Text(model, layout).find("You should change the parameters"), std::string::npos);
    const nlohmann::json json = nlohmann::json::parse(MutaviReport::Json(model, layout));
    EXPECT_EQ(json["changeParameters"], true);
    // Zero radii give k² = 0, where the exact function is NaN. JSON has no NaN, so the value
    // appears as null.
    EXPECT_TRUE(json["fExact"].is_null());
}
