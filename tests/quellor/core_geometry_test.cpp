// Impossible lines: a wire whose surface reaches the ground, two wires whose surfaces touch or overlap.
// Refused by the line check (dialog 130) and by the study decoder, each just at and just past its limit.
#include "QlrFile.h"
#include "QuellorDoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Three wires well apart, r = 0.25 m: limits exactly representable in single precision.
LineParameters WideLine() {
    CQuellorDoc doc;
    doc.OnNewDocument();
    LineParameters line = doc.GetLineParameters();
    line.radius = 0.25f;
    line.wireX[0] = 2, line.wireY[0] = 4;
    line.wireX[1] = 6, line.wireY[1] = 4;
    line.wireX[2] = 4, line.wireY[2] = 7;
    line.pointX = 5, line.pointY = 5;
    return line;
}

float Above(float value) {
    return std::nextafter(value, INFINITY);
}

struct GeometryCase {
    const char* name;
    void (*change)(LineParameters&);
    const char* word; // in the message; nullptr: accepted
};

const GeometryCase kCases[] = {
    {"wire 2 at height r", [](LineParameters& l) { l.wireY[1] = 0.25f; }, "Провод 2 касается земли"},
    {"wire 3 below r", [](LineParameters& l) { l.wireY[2] = 0.125f; }, "Провод 3 касается земли"},
    {"wire 1 just above r", [](LineParameters& l) { l.wireY[0] = Above(0.25f); }, nullptr},
    {"wires 1 and 2 at 2r", [](LineParameters& l) { l.wireX[1] = 2.5f; }, "Провода 1 и 2 касаются"},
    {"wires 1 and 2 overlapping",
     [](LineParameters& l) {
         l.wireX[1] = 2.3f;
         l.wireY[1] = 4.1f;
     },
     "Провода 1 и 2 касаются или перекрываются"},
    {"wires 2 and 3 at 2r, vertically",
     [](LineParameters& l) {
         l.wireX[2] = 6;
         l.wireY[2] = 4.5f;
     },
     "Провода 2 и 3"},
    {"wires 1 and 2 just past 2r", [](LineParameters& l) { l.wireX[1] = Above(2.5f); }, nullptr},
};

TEST(LineGeometry, SurfacesMustClearTheGroundAndEachOther) {
    for (const GeometryCase& c : kCases) {
        LineParameters line = WideLine();
        c.change(line);
        const std::string problem = CQuellorDoc::LineGeometryProblem(line).Text();
        if (c.word)
            EXPECT_NE(problem.find(c.word), std::string::npos) << c.name << ": " << problem;
        else
            EXPECT_EQ(problem, "") << c.name;
    }
}

TEST(LineGeometry, MessagesNameTheLimit) {
    LineParameters line = WideLine();
    line.wireY[1] = 0.25f;
    EXPECT_NE(CQuellorDoc::LineGeometryProblem(line).Text().find("радиуса r = 0.25 м"), std::string::npos);
    line = WideLine();
    line.wireX[1] = 2.5f;
    EXPECT_NE(CQuellorDoc::LineGeometryProblem(line).Text().find("двух радиусов (0.5 м)"), std::string::npos);
}

TEST(LineGeometry, AStudyWithAWireInTheGroundIsRefusedAndTheOpenStudyKept) {
    CQuellorDoc doc;
    doc.OnNewDocument();
    doc.AddMark(3, 3);
    const std::vector<std::uint8_t> before = QlrFile::Encode(doc);

    for (const float y1 : {0.02f, 0.01f}) { // the default radius is 0.02 m; wire 1's y is at offset 4
        std::vector<std::uint8_t> bytes = QlrFile::Encode(doc);
        std::memcpy(bytes.data() + 4, &y1, 4); // the test host is little-endian
        const std::string problem = QlrFile::DecodeProblem(bytes, doc).Text();
        EXPECT_NE(problem.find("Провод 1 касается земли"), std::string::npos) << problem;
        EXPECT_EQ(QlrFile::Encode(doc), before);
    }
}

} // namespace
