// The work picture of Quellor's view on the recording canvas and on the image: layout, both roundings
// of the plot mapping, wires, panel, legend, probing and marked points.
#include "FontResolver.h"
#include "ImageCanvas.h"
#include "QuellorDoc.h"
#include "QuellorView.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using Kind = DrawCall::Kind;
using Rounding = PlotMapping::Rounding;

class ViewTest : public ::testing::Test {
protected:
    // 1000 × 700: plot square (150, 0, 850, 700), 70 px per metre on the default 10 m × 10 m field.
    void SetUp() override {
        doc.OnNewDocument();
        view.m_showMessage = [this](const QString& text) { messages.append(text); };
        view.setClientSize(1000, 700);
        view.OnStartWork();
        view.setRecording(&recording);
    }

    void Repaint() {
        recording.clear();
        view.OnRestorePicture();
    }

    std::vector<DrawCall> Calls(Kind kind) const {
        std::vector<DrawCall> calls;
        std::copy_if(recording.begin(), recording.end(), std::back_inserter(calls),
                     [kind](const DrawCall& c) { return c.kind == kind; });
        return calls;
    }

    const DrawCall* TextCall(const QString& text) const {
        for (const DrawCall& c : recording)
            if (c.kind == Kind::Text && c.text == text)
                return &c;
        return nullptr;
    }

    // The wire symbols of the latest paint: discs (default pen) and rings (2 px pens), in drawing order.
    std::vector<DrawCall> WireEllipses(bool rings) const {
        std::vector<DrawCall> calls;
        for (const DrawCall& c : Calls(Kind::Ellipse))
            if ((c.pen.width == 2) == rings && (rings || c.pen == Stock::BlackPen()))
                calls.push_back(c);
        return calls;
    }

    CQuellorDoc doc;
    CQuellorView view{doc};
    Recording recording;
    QStringList messages;
};

TEST(ViewLayout, EvenAndOddClientHeights) {
    struct {
        int w, h;
        Rect plot, panel, legend;
    } cases[] = {{1000, 700, {150, 0, 850, 700}, {850, 0, 1000, 700}, {0, 0, 150, 700}},
                 {1000, 701, {150, 0, 850, 701}, {850, 0, 1000, 701}, {0, 0, 150, 701}},
                 {801, 500, {150, 0, 650, 500}, {650, 0, 801, 500}, {0, 0, 150, 500}},
                 // Narrower than tall: the square on the middle half of the width, at the top.
                 {300, 401, {75, 0, 225, 150}, {225, 0, 300, 401}, {0, 0, 75, 401}},
                 {401, 402, {100, 0, 300, 200}, {300, 0, 401, 402}, {0, 0, 100, 402}}};
    for (const auto& c : cases) {
        CQuellorDoc doc;
        doc.OnNewDocument();
        CQuellorView view(doc);
        view.m_workMode = 1;
        view.setClientSize(c.w, c.h);
        EXPECT_EQ(view.m_plotRect, c.plot) << c.w << "x" << c.h;
        EXPECT_EQ(view.m_panelRect, c.panel) << c.w << "x" << c.h;
        EXPECT_EQ(view.m_legendRect, c.legend) << c.w << "x" << c.h;
        EXPECT_EQ(view.m_clientRect, (Rect{0, 0, c.w, c.h}));
    }
}

// The view's mapping is the plot square of its layout over the document's work field.
TEST_F(ViewTest, MappingTruncatesOrRoundsHalfUp) {
    struct {
        float value;
        int truncX, roundX, truncY, roundY;
    } cases[] = {{2.0f, 290, 290, 560, 560},
                 {2.01f, 290, 291, 560, 559},
                 {4.99f, 499, 499, 351, 351},
                 {0.0f, 150, 150, 700, 700},
                 {10.0f, 850, 850, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(view.Mapping().PixelX(c.value, Rounding::Truncate), c.truncX) << c.value;
        EXPECT_EQ(view.Mapping().PixelX(c.value, Rounding::HalfUp), c.roundX) << c.value;
        EXPECT_EQ(view.Mapping().PixelY(c.value, Rounding::Truncate), c.truncY) << c.value;
        EXPECT_EQ(view.Mapping().PixelY(c.value, Rounding::HalfUp), c.roundY) << c.value;
    }
}

// Wire 1 is placed with truncation, wires 2 and 3, marked points and the given point with rounding.
TEST_F(ViewTest, EachObjectUsesItsRounding) {
    doc.m_wire[0] = {2.01f, 4.01f}; // 140.7 px, 280.7 px
    doc.m_wire[1] = {8.01f, 4.01f}; // 560.7 px, 280.7 px
    doc.m_markCount = 1;
    doc.m_markX[1] = 3.01f;
    doc.m_markY[1] = 3.01f;
    doc.m_pointX = 5.01f;
    doc.m_pointY = 5.01f;
    Repaint();
    const auto rings = WireEllipses(true);
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(rings[0].rect, (Rect{290 - 6, 420 - 6, 290 + 6, 420 + 6}));
    EXPECT_EQ(rings[1].rect, (Rect{711 - 6, 419 - 6, 711 + 6, 419 + 6}));
    std::vector<Rect> redDots;
    for (const DrawCall& c : Calls(Kind::Ellipse))
        if (c.pen == view.m_penRed)
            redDots.push_back(c.rect);
    // 3.01 m -> 210.7 px -> 361, 700 - 211 = 489; 5.01 m -> 350.7 px -> 501, 349.
    EXPECT_EQ(redDots, (std::vector<Rect>{{359, 487, 363, 491}, {497, 345, 505, 353}}));
}

// Vertical grid lines and x labels truncate, horizontal lines and y labels round half up.
TEST_F(ViewTest, GridLinesAndTickLabels) {
    view.setClientSize(1001, 703); // plot (149, 0, 851, 703): sx = 70.2 px, sy = 70.3 px
    Repaint();
    std::vector<Rect> lines;
    for (const DrawCall& c : Calls(Kind::Line))
        if (c.pen == Stock::BlackPen())
            lines.push_back(c.rect);
    // x: 0, 140.4, 280.8, 421.2, 561.6 truncated; y: 0, 140.6, 281.2, 421.8, 562.4 rounded.
    const std::vector<Rect> expected = {{149, 0, 149, 703},   {289, 0, 289, 703},   {429, 0, 429, 703},
                                        {570, 0, 570, 703},   {710, 0, 710, 703},   {149, 0, 851, 0},
                                        {149, 141, 851, 141}, {149, 281, 851, 281}, {149, 422, 851, 422},
                                        {149, 562, 851, 562}};
    EXPECT_EQ(lines, expected);
    ASSERT_NE(TextCall("2.0"), nullptr);
    EXPECT_EQ(TextCall("2.0")->from(), (Point{149 + 142, 703 - 22}));
    EXPECT_EQ(TextCall("8.0")->from(), (Point{149 + 563, 703 - 22}));
    std::optional<DrawCall> y6;
    for (const DrawCall& c : Calls(Kind::Text))
        if (c.text == "6.0" && c.rect.left == 152)
            y6 = c;
    ASSERT_TRUE(y6.has_value());
    EXPECT_EQ(y6->from(), (Point{152, 703 - 20 - 422}));
    EXPECT_EQ(TextCall("Y, m")->from(), (Point{152, 3}));
    EXPECT_EQ(TextCall("X, m")->from(), (Point{851 - 40, 703 - 22}));
}

TEST_F(ViewTest, WireOnTheBoundIsDrawnAndOneAHairOutsideIsSkippedWithItsNumber) {
    struct {
        float x, y;
        bool drawn;
    } cases[] = {{10.0f, 4.0f, true}, {0.0f, 0.0f, true},    {std::nextafter(10.0f, 11.0f), 4.0f, false},
                 {5.0f, 10.0f, true}, {5.0f, -1e-6f, false}, {-1e-6f, 5.0f, false}};
    for (const auto& c : cases) {
        doc.m_wire[1] = {c.x, c.y};
        Repaint();
        EXPECT_EQ(TextCall("2") != nullptr, c.drawn) << c.x << "," << c.y;
        EXPECT_EQ(WireEllipses(true).size(), c.drawn ? 2u : 1u) << c.x << "," << c.y;
        EXPECT_EQ(TextCall("3"), nullptr); // the default third wire lies far outside
    }
    const DrawCall* one = TextCall("1");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->from(), (Point{290 + 6, 420 - 9}));
    EXPECT_EQ(one->font, view.m_font);
}

// Discs and rings are hollow after a drawn first wire with a non-negative potential, black otherwise.
TEST_F(ViewTest, DrawWiresBrushRule) {
    struct {
        const char* name;
        float x1;
        double u1, u2;
        Brush expected;
        int wires;
    } cases[] = {{"first positive", 2, 2500, -2500, Stock::NullBrush(), 2},
                 {"first zero", 2, 0, 100, Stock::NullBrush(), 2},
                 {"first negative", 2, -2500, 2500, view.m_brushBlack, 2},
                 {"first outside, positive", 20, 2500, -2500, view.m_brushBlack, 1}};
    for (const auto& c : cases) {
        doc.m_wire[0].x = c.x1;
        doc.m_wirePotential[0] = c.u1;
        doc.m_wirePotential[1] = c.u2;
        Repaint();
        const auto discs = WireEllipses(false);
        const auto rings = WireEllipses(true);
        ASSERT_EQ(discs.size(), std::size_t(c.wires)) << c.name;
        ASSERT_EQ(rings.size(), std::size_t(c.wires)) << c.name;
        for (int k = 0; k < c.wires; ++k) {
            EXPECT_EQ(discs[k].brush, c.expected) << c.name;
            EXPECT_EQ(rings[k].brush, c.expected) << c.name;
            EXPECT_EQ(discs[k].rect.width(), 2 * 28) << c.name; // 0.4 m at 70 px/m
        }
        // The last ring drawn is the second wire's.
        EXPECT_EQ(rings.back().pen, c.u2 >= 0 ? view.m_penRedThick : view.m_penBlueThick) << c.name;
    }
}

TEST_F(ViewTest, PanelBoxes) {
    Repaint();
    // Panel 150 × 700: rows of 33.33 px, columns of 10.71 px, R1 = 33.
    struct {
        int box;
        Rect value, label;
    } cases[] = {{0, {860, 70, 990, 103}, {860, 37, 990, 70}},
                 {3, {860, 270, 990, 303}, {860, 237, 990, 270}},
                 {4, {860, 370, 990, 403}, {860, 337, 990, 370}},
                 {8, {860, 636, 990, 669}, {860, 603, 990, 636}}};
    for (const auto& c : cases) {
        EXPECT_EQ(view.m_panelValueBox[c.box], c.value) << c.box;
        EXPECT_EQ(view.m_panelLabelBox[c.box], c.label) << c.box;
    }
    const DrawCall* title = TextCall("  ПАРАМЕТРЫ  ");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->from(), (Point{860, 70 - 54}));
    EXPECT_EQ(title->bkColor, (Rgb{255, 0, 0}));
    const DrawCall* label = TextCall("Число отмеченных точек ");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->from(), (Point{862, 270 - 22}));
    EXPECT_EQ(label->bkColor, view.kGrey);
    // Only boxes 0 to 3 are filled by the panel.
    int greenFills = 0;
    for (const DrawCall& c : Calls(Kind::Rectangle))
        if (c.brush == view.m_brushGreen && c.pen == view.m_penNull && c.rect.left == 860)
            ++greenFills;
    EXPECT_EQ(greenFills, 4 + 4); // the panel's four boxes, then the readout clears them again
}

TEST_F(ViewTest, LegendShowsOnlyTheAcceptedLines) {
    Repaint();
    // A new document has no accepted answers: nothing is written into the legend strip.
    for (const DrawCall& c : Calls(Kind::Text))
        EXPECT_GE(c.rect.left, view.m_legendRect.right) << c.text.toStdString();
    doc.m_answerOk[1] = 1;
    doc.m_answerOk[3] = 1;
    doc.m_enteredLevel[0] = -1875.5f;
    doc.m_enteredLevel[2] = -625.25f;
    Repaint();
    // Legend 150 × 700: rows of 28 px, columns of 12.5 px; box m = (12, 28 + 28m, 138, 56 + 28m).
    auto box = [](int m) { return Rect{12, 28 + 28 * m, 138, 56 + 28 * m}; };
    EXPECT_EQ(view.m_legendLabelBox[0], box(0));
    EXPECT_EQ(view.m_legendValueBox[0], box(1));
    EXPECT_EQ(view.m_legendLabelBox[2], box(4));
    EXPECT_EQ(view.m_legendValueBox[9], box(21));
    struct {
        QString text;
        Point at;
        Rgb background;
    } shown[] = {{"Потенциал линии 1", {13, 29}, view.kGrey},
                 {"-1875.50", {13, 57}, view.kGreen},
                 {"Потенциал линии 3", {13, 141}, view.kGrey},
                 {"-625.25", {13, 169}, view.kGreen}};
    for (const auto& s : shown) {
        const DrawCall* call = TextCall(s.text);
        ASSERT_NE(call, nullptr) << s.text.toStdString();
        EXPECT_EQ(call->from(), s.at) << s.text.toStdString();
        EXPECT_EQ(call->bkColor, s.background) << s.text.toStdString();
    }
    EXPECT_EQ(TextCall("Потенциал линии 2"), nullptr);
    EXPECT_EQ(TextCall("Максимальный потенциал"), nullptr);
    int legendFills = 0;
    for (const DrawCall& c : Calls(Kind::Rectangle))
        if (c.rect.left == 12 && c.pen == view.m_penNull)
            ++legendFills;
    EXPECT_EQ(legendFills, 4);
}

// Once anything is entered, a refused entry's boxes are left out and its rows say in red on the strip's
// black which one it is and how far off, |entered − computed| / |computed| in whole per cent.
TEST_F(ViewTest, LegendSaysHowFarEachRefusedEntryIsOff) {
    for (int& ok : doc.m_answerOk)
        ok = 1;
    doc.m_answerOk[4] = 0; // line 4: 24 V off −200 V
    doc.m_potentialLevel[3] = -200;
    doc.m_enteredLevel[3] = -224;
    doc.m_answerOk[0] = 0; // the extremes: 500 V off 1000 V, and exact
    doc.m_potentialMax = 1000, doc.m_enteredMax = 1500;
    doc.m_potentialMin = -1000, doc.m_enteredMin = -1000;
    Repaint();
    const struct {
        QString text;
        Rect box;
    } refused[] = {
        {"Линия 4 не принята", view.m_legendLabelBox[3]}, {"отклонение 12 %", view.m_legendValueBox[3]},
        {"Максимум не принят", view.m_legendLabelBox[8]}, {"отклонение 50 %", view.m_legendValueBox[8]},
        {"Минимум не принят", view.m_legendLabelBox[9]},  {"отклонение 0 %", view.m_legendValueBox[9]}};
    for (const auto& r : refused) {
        const DrawCall* call = TextCall(r.text);
        ASSERT_NE(call, nullptr) << r.text.toStdString();
        EXPECT_EQ(call->from(), (Point{r.box.left + 1, r.box.top + 1})) << r.text.toStdString();
        EXPECT_EQ(call->textColor, view.kRed) << r.text.toStdString();
        EXPECT_EQ(call->bkColor, (Rgb{0, 0, 0})) << r.text.toStdString();
    }
    for (const DrawCall& c : Calls(Kind::Rectangle))
        for (int b : {3, 8, 9})
            EXPECT_FALSE(c.rect == view.m_legendLabelBox[b] || c.rect == view.m_legendValueBox[b]) << b;
    EXPECT_EQ(TextCall("Потенциал линии 4"), nullptr);
    EXPECT_NE(TextCall("Потенциал линии 5"), nullptr); // the accepted ones as before

    // Against a computed 0 V a wrong entry has no relative deviation.
    doc.m_potentialLevel[3] = 0;
    Repaint();
    EXPECT_NE(TextCall("отклонение —"), nullptr);
}

// The extremes' boxes: both labels first, then both values, each text on its box's colour.
TEST_F(ViewTest, LegendWritesBothExtremeLabelsBeforeTheirValues) {
    doc.m_answerOk[0] = 1;
    doc.m_enteredMax = 1000.0f;
    doc.m_enteredMin = -1000.0f;
    Repaint();
    const struct {
        Rect box;
        QString text;
        Rgb background;
    } boxes[] = {{view.m_legendLabelBox[8], "Максимальный потенциал", view.kGrey},
                 {view.m_legendLabelBox[9], "Минимальный потенциал", view.kGrey},
                 {view.m_legendValueBox[8], "1000.00", view.kGreen},
                 {view.m_legendValueBox[9], "-1000.00", view.kGreen}};
    // What is drawn inside the four boxes, in order: each box's fill, then its text.
    std::vector<std::string> order, wanted;
    for (const DrawCall& c : recording)
        if (c.rect.left - boxes[0].box.left <= 1 && c.rect.left >= boxes[0].box.left &&
            c.rect.top >= boxes[0].box.top)
            order.push_back(c.kind == Kind::Text ? c.text.toStdString() : "fill");
    for (const auto& b : boxes) {
        wanted.push_back("fill");
        wanted.push_back(b.text.toStdString());
        const DrawCall* call = TextCall(b.text);
        ASSERT_NE(call, nullptr) << b.text.toStdString();
        EXPECT_EQ(call->from(), (Point{b.box.left + 1, b.box.top + 1})) << b.text.toStdString();
        EXPECT_EQ(call->bkColor, b.background) << b.text.toStdString();
    }
    EXPECT_EQ(order, wanted);
}

// Each of the four value boxes is cleared before its text: a shorter text leaves no tail behind.
TEST_F(ViewTest, ProbeReadoutLeavesNoStaleTails) {
    Repaint();
    recording.clear();
    view.ShowProbeValues(-10.0f, -10.0f, 123, -1234.5f);
    view.ShowProbeValues(9.5f, 1.25f, 7, 1.2f);
    const QImage afterBoth = view.image().copy(850, 0, 150, 700);
    ASSERT_EQ(recording.size(), 16u);
    const QString texts[] = {"9.50", "1.25", " 1.2", "  7"};
    for (int b = 0; b < 4; ++b) {
        const DrawCall& clear = recording[8 + 2 * b];
        const DrawCall& text = recording[8 + 2 * b + 1];
        EXPECT_EQ(clear.kind, Kind::Rectangle);
        EXPECT_EQ(clear.rect, view.m_panelValueBox[b]);
        EXPECT_EQ(clear.brush, view.m_brushGreen);
        EXPECT_EQ(clear.pen, view.m_penNull);
        EXPECT_EQ(text.text, texts[b]);
        EXPECT_EQ(text.from(), (Point{view.m_panelValueBox[b].left + 15, view.m_panelValueBox[b].top + 4}));
        EXPECT_EQ(text.bkColor, view.kGreen);
    }
    Repaint();
    view.ShowProbeValues(9.5f, 1.25f, 7, 1.2f);
    EXPECT_EQ(afterBoth, view.image().copy(850, 0, 150, 700));
}

TEST_F(ViewTest, EveryFifthClickWritesThePotentialAtTheClick) {
    for (int i = 1; i <= 10; ++i) {
        recording.clear();
        const Point click{300 + 20 * i, 200};
        view.simulateLButtonDown(click);
        ASSERT_EQ(doc.m_markCount, i);
        std::vector<DrawCall> labels;
        for (const DrawCall& c : Calls(Kind::Text))
            if (c.font == view.m_font)
                labels.push_back(c);
        const auto dots = Calls(Kind::Ellipse);
        ASSERT_EQ(dots.size(), 1u);
        EXPECT_EQ(dots[0].rect, (Rect{click.x - 2, click.y - 2, click.x + 2, click.y + 2}));
        EXPECT_EQ(dots[0].brush, view.m_brushRed);
        if (i % 5 != 0) {
            EXPECT_TRUE(labels.empty()) << i;
            continue;
        }
        ASSERT_EQ(labels.size(), 1u) << i;
        EXPECT_EQ(labels[0].from(), click);
        EXPECT_EQ(labels[0].text, QString::asprintf("%3.0f", doc.m_markPotential[i]));
        EXPECT_EQ(labels[0].bkColor, view.kWhite);
    }
}

// The mark's potential belongs to the marked point, whatever the last mouse movement probed.
TEST_F(ViewTest, ClickWithoutMovementStoresThePotentialOfTheClickedPoint) {
    view.simulateMouseMove({600, 300});
    view.simulateLButtonDown({250, 420});
    ASSERT_EQ(doc.m_markCount, 1);
    EXPECT_FLOAT_EQ(doc.m_markX[1], 100.0f * 10.0f / 700.0f);
    EXPECT_FLOAT_EQ(doc.m_markY[1], 280.0f * 10.0f / 700.0f);
    EXPECT_EQ(doc.m_markPotential[1], float(doc.PotentialAt(doc.m_markX[1], doc.m_markY[1])));
    EXPECT_NE(doc.m_markPotential[1], float(doc.PotentialAt(doc.m_cursorX, doc.m_cursorY)));
}

TEST_F(ViewTest, ClicksOnTheRightOrBottomEdgeMarkNothing) {
    struct {
        Point at;
        bool marks;
    } cases[] = {
        {{850, 300}, false}, {{400, 700}, false}, {{149, 300}, false}, {{849, 699}, true}, {{150, 0}, true}};
    for (const auto& c : cases) {
        const int before = doc.m_markCount;
        view.simulateLButtonDown(c.at);
        EXPECT_EQ(doc.m_markCount - before, c.marks ? 1 : 0) << c.at.x << "," << c.at.y;
    }
}

TEST_F(ViewTest, MouseMoveProbesInsideThePlotOnly) {
    view.simulateMouseMove({500, 350});
    EXPECT_FLOAT_EQ(doc.m_cursorX, 5.0f);
    EXPECT_FLOAT_EQ(doc.m_cursorY, 5.0f);
    EXPECT_EQ(doc.m_cursorPixelX, 350.0f);
    EXPECT_EQ(doc.m_cursorPixelY, 350.0f);
    ASSERT_NE(TextCall("5.00"), nullptr);
    recording.clear();
    view.simulateMouseMove({900, 350});
    EXPECT_TRUE(recording.empty());
    EXPECT_FLOAT_EQ(doc.m_cursorX, 5.0f);
    EXPECT_FALSE(doc.m_modified);
}

TEST_F(ViewTest, DeletingNothingDoesNotRepaint) {
    recording.clear();
    view.OnDeletePoint();
    view.OnDeleteAllPoints();
    EXPECT_TRUE(recording.empty());
    view.simulateLButtonDown({400, 400});
    view.simulateLButtonDown({420, 400});
    recording.clear();
    view.OnDeletePoint();
    EXPECT_EQ(doc.m_markCount, 1);
    EXPECT_FALSE(recording.empty());
    recording.clear();
    view.OnDeleteAllPoints();
    EXPECT_EQ(doc.m_markCount, 0);
    EXPECT_FALSE(recording.empty());
    // The repaint shows the zeros of slot 0 and a count of 0.
    EXPECT_NE(TextCall("  0"), nullptr);
}

TEST_F(ViewTest, TheFourHundredthPointIsRefusedWithAMessage) {
    doc.m_markCount = CQuellorDoc::kMaxMarks;
    recording.clear();
    view.simulateLButtonDown({400, 400});
    EXPECT_EQ(doc.m_markCount, CQuellorDoc::kMaxMarks);
    EXPECT_TRUE(recording.empty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("399"));
}

TEST_F(ViewTest, TitlePictureIsOnlyTheStretchedBitmap) {
    CQuellorView title(doc);
    Recording calls;
    title.setRecording(&calls);
    title.setClientSize(640, 480);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, Kind::Bitmap);
    EXPECT_EQ(calls[0].rect, (Rect{0, 0, 640, 480}));
    EXPECT_EQ(calls[0].source, (Rect{0, 0, 865, 524}));
    EXPECT_EQ(calls[0].bitmapSize, (Size{865, 524}));
    // Then only the caption's lines, in blue without a background, inside its stretched box (500, 60)–
    // (845, 464) of the bitmap: x 369..625, y 55..424 on 640 × 480.
    QStringList lines;
    Recording unused;
    RecordingCanvas measure(unused);
    for (std::size_t i = 1; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].kind, Kind::Text);
        EXPECT_EQ(calls[i].textColor, (Rgb{0, 0, 255}));
        EXPECT_EQ(calls[i].bkMode, BkMode::Transparent);
        measure.SelectFont(calls[i].font);
        const Size extent = measure.GetTextExtent(calls[i].text);
        EXPECT_GE(calls[i].rect.left, 369);
        EXPECT_LE(calls[i].rect.left + extent.width, 625);
        EXPECT_GE(calls[i].rect.top, 55);
        EXPECT_LE(calls[i].rect.top + extent.height, 424);
        lines << calls[i].text;
    }
    EXPECT_EQ(lines.join(' '),
              QString::fromUtf8("Исследование электростатического поля многопроводной линии"));
    // Probing before the panel was ever laid out shows nothing.
    calls.clear();
    title.simulateMouseMove({320, 240});
    EXPECT_TRUE(calls.empty());
}

// In a field 1 µm wide the disc radius of 0.28 billion pixels has no pixel: the disc covers the whole
// client area with its brush (black under a negative first wire, nothing under the hollow brush).
TEST_F(ViewTest, DiscWithoutAPixelRadiusCoversTheClientArea) {
    const struct {
        double u1;
        bool covered;
    } cases[] = {{-2500, true}, {2500, false}};
    for (const auto& c : cases) {
        doc.ApplyWorkField({2 - 5e-7f, 2 + 5e-7f, 0, 10});
        doc.m_wirePotential[0] = c.u1;
        Repaint();
        const auto fills = Calls(Kind::Fill);
        ASSERT_EQ(fills.size(), c.covered ? 1u : 0u) << c.u1;
        if (c.covered) {
            EXPECT_EQ(fills[0].rect, view.m_clientRect);
            EXPECT_EQ(fills[0].brush, view.m_brushBlack);
        }
        EXPECT_EQ(WireEllipses(false).size(), 0u) << c.u1; // no disc
        EXPECT_EQ(WireEllipses(true).size(), 1u) << c.u1;  // the ring of wire 1
    }
}

TEST_F(ViewTest, ZeroWidthWorkFieldDrawsNothingInsideThePlot) {
    doc.m_xMax = doc.m_xMin;
    doc.m_markCount = 1;
    Repaint();
    ASSERT_FALSE(Calls(Kind::Rectangle).empty());
    EXPECT_EQ(Calls(Kind::Rectangle).front().rect, view.m_plotRect);
    EXPECT_TRUE(Calls(Kind::Ellipse).empty());
    EXPECT_TRUE(Calls(Kind::Line).empty());
}

// Whatever was drawn over the picture, a repaint gives the plain work picture, once or twice alike.
TEST_F(ViewTest, RestoreGivesThePlainWorkPictureAgain) {
    view.simulateLButtonDown({400, 300});
    Repaint();
    const QImage plain = view.image().copy();
    for (int i = 1; i <= 5; ++i)
        view.simulateLButtonDown({300 + 10 * i, 500}); // the fifth writes its label
    view.windowDC()->FillRect(view.m_plotRect, Stock::SolidBrush({0, 0, 255}));
    for (int i = 0; i < 5; ++i)
        view.OnDeletePoint();
    EXPECT_EQ(view.image(), plain);
    view.OnRestorePicture();
    view.OnRestorePicture();
    EXPECT_EQ(view.image(), plain);
}

TEST_F(ViewTest, LoadingSwitchesToTheWorkPicture) {
    CQuellorDoc other;
    other.OnNewDocument();
    CQuellorView fresh(other);
    EXPECT_EQ(fresh.m_workMode, 0);
    other.m_onLoaded();
    EXPECT_EQ(fresh.m_workMode, 1);
}

} // namespace

namespace {

// The view font resolves to Liberation Serif with an 18-pixel cell; the default font has a 16-pixel cell.
TEST(ViewFont, TimesNewRomanWithItsCellHeight) {
    CQuellorDoc doc;
    CQuellorView view(doc);
    QImage image(10, 10, QImage::Format_RGB32);
    ImageCanvas canvas(image);
    EXPECT_EQ(canvas.GetTextExtent("1").height, 16);
    canvas.SelectFont(view.m_font);
    EXPECT_EQ(canvas.GetTextExtent("1").height, 18);
    EXPECT_EQ(QFontInfo(FontResolver::Resolve(view.m_font)).family(), "Liberation Serif");
}

} // namespace

namespace {

// The exact model in the view: the probe and the marks read the conductor's own potential inside a
// wire, the plot square names the model and the ground line is drawn where the work field holds it.
TEST_F(ViewTest, ExactModelProbeMarksAndGroundLine) {
    // 3500 px per metre around wire 1: (2, 4) m at pixel (500, 350); 1 cm to its right, inside the wire.
    doc.ApplyWorkField({1.9f, 2.1f, 3.9f, 4.1f});
    Repaint();
    view.simulateMouseMove({535, 350});
    const float course = float(doc.PotentialAt(doc.m_cursorX, doc.m_cursorY));
    EXPECT_GT(course, 2800); // the course's formula runs on inside the wire
    EXPECT_NE(TextCall(QString::asprintf("%4.1f", course)), nullptr);

    view.SetFieldModel(FieldModel::Exact);
    recording.clear();
    view.simulateMouseMove({535, 350});
    EXPECT_NE(TextCall("2500.0"), nullptr);
    doc.ApplyWorkField({0, 10, 0, 10});
    Repaint();
    for (int i = 0; i < 5; ++i)
        view.simulateLButtonDown({290 + (i == 4 ? 0 : 100 + i), 420});
    ASSERT_EQ(doc.m_markCount, 5);
    EXPECT_EQ(doc.m_markPotential[5], float(doc.PotentialAt(doc.m_markX[5], doc.m_markY[5])));
    EXPECT_EQ(view.MarkPotential(5), 2500.0f);
    EXPECT_NE(TextCall("2500"), nullptr); // the fifth mark's label

    auto groundLines = [this] {
        std::vector<DrawCall> lines;
        for (const DrawCall& c : Calls(Kind::Line))
            if (c.pen == view.m_penGround)
                lines.push_back(c);
        return lines;
    };
    Repaint();
    EXPECT_NE(TextCall(QString::fromUtf8("точная модель")), nullptr);
    ASSERT_FALSE(groundLines().empty()); // y = 0 is the field's lower bound: the ground on its edge
    EXPECT_EQ(groundLines()[0].rect, (Rect{150, 700, 850, 700}));
    doc.ApplyWorkField({0, 10, -2, 8});
    Repaint();
    const std::vector<DrawCall> lines = groundLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rect, (Rect{150, 560, 850, 560}));

    view.SetFieldModel(FieldModel::Course);
    Repaint();
    EXPECT_TRUE(groundLines().empty());
    EXPECT_EQ(TextCall(QString::fromUtf8("точная модель")), nullptr);
}

} // namespace
