#include "BenchLayout.h"
#include "CoilModel.h"
#include "MutaviReport.h"

#include <gtest/gtest.h>

TEST(MutaviReport, JsonCarriesTheReadingsAndTheExactValues) {
    CoilModel model;
    BenchLayout layout;
    layout.Prepare(900, 700, model);
    model.ComputeU2();
    const std::string json = MutaviReport::Json(model, layout);
    for (const char* key : {"\"distance\": ", "\"k2\": ", "\"f\": ", "\"fExact\": ", "\"mutual\": ",
                            "\"mutualExact\": ", "\"voltage1\": 0", "\"current1\": 0", "\"voltage2\": 0",
                            "\"omega\": 314.1592", "\"cmPerPixel\": ", "\"x0\": ", "\"coilShift\": 0",
                            "\"scaleLength\": 20", "\"changeParameters\": false"})
        EXPECT_NE(json.find(key), std::string::npos) << key << " in " << json;
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.substr(json.size() - 2), "}\n");
}

TEST(MutaviReport, TextShowsTheInstruments) {
    CoilModel model;
    BenchLayout layout;
    layout.Prepare(900, 700, model);
    model.ComputeU2();
    const std::string text = MutaviReport::Text(model, layout);
    EXPECT_NE(text.find("X = "), std::string::npos);
    EXPECT_NE(text.find("4.289855"), std::string::npos) << text;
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
    const std::string json = MutaviReport::Json(model, layout);
    EXPECT_NE(json.find("\"changeParameters\": true"), std::string::npos);
    EXPECT_NE(json.find("\"fExact\": null"), std::string::npos);
}
