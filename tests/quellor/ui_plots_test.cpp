// The field plots on the view: the primitives of the vector commands for the default line on a
// 700 × 700 plot square, the equipotential command's dots, and what a repeated or early command does.
#include "DotScan.h"
#include "ExactFieldLines.h"
#include "QuellorDoc.h"
#include "QuellorView.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A 1400 × 700 client area: the plot square runs from x = 350 to 1050, the given point (5, 5) m is at (700,
// 350).
class PlotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc.OnNewDocument();
        view.setClientSize(1400, 700);
        // The vector commands leave the picture unchanged until the work picture has been started,
        // as PlotsBeforeWork at the end checks, so the set-up must end with this call.
        view.OnStartWork();
    }

    // Runs one command with the view's drawing calls captured. The recording is a local whose
    // address the view holds meanwhile, so the pointer is cleared before returning; otherwise
    // later drawing would write through a dangling pointer.
    Recording Record(void (CQuellorView::*command)()) {
        Recording recording;
        view.setRecording(&recording);
        (view.*command)();
        view.setRecording(nullptr);
        return recording;
    }

    // Matches keep the order in which they were drawn, which lets a test speak of the first dashed
    // line as dashes[0].
    static std::vector<DrawCall> Lines(const Recording& recording, const Pen& pen) {
        std::vector<DrawCall> lines;
        for (const DrawCall& call : recording)
            if (call.kind == DrawCall::Kind::Line && call.pen == pen)
                lines.push_back(call);
        return lines;
    }

    // Ends are compared to the exact pixel and in drawing direction: a line drawn from tip to tail
    // does not match one asked for from tail to tip.
    static bool HasLine(const Recording& recording, const Pen& pen, Point from, Point to) {
        const auto lines = Lines(recording, pen);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const DrawCall& c) { return c.from() == from && c.to() == to; });
    }

    static QString TextAt(const Recording& recording, Point at, Rgb background) {
        for (const DrawCall& call : recording)
            if (call.kind == DrawCall::Kind::Text && call.from() == at && call.bkColor == background)
                return call.text;
        // No text at that spot and an empty text there give the same result, so an isEmpty() check
        // or a "" in a table means that nothing readable was written.
        return {};
    }

    // The value text of panel box n and its label.
    QString Value(const Recording& recording, int n) const {
        // The box's corner alone does not identify the text: the value starts 15 px right of and 4
        // px below it on green, the label 2 px right of and 22 px above it on grey. A change to
        // the panel's layout must be repeated in these offsets.
        const Rect& box = view.m_panelValueBox[n];
        return TextAt(recording, {box.left + 15, box.top + 4}, CQuellorView::kGreen);
    }
    QString Label(const Recording& recording, int n) const {
        const Rect& box = view.m_panelValueBox[n];
        return TextAt(recording, {box.left + 2, box.top - 22}, CQuellorView::kGrey);
    }

    // Ellipses of the dot size (2 × 2) drawn with the given brush.
    static std::vector<Point> Dots(const Recording& recording, const Brush& brush) {
        std::vector<Point> dots;
        for (const DrawCall& call : recording)
            if (call.kind == DrawCall::Kind::Ellipse && call.rect.width() == 2 && call.rect.height() == 2 &&
                call.brush == brush)
                dots.push_back({call.rect.left + 1, call.rect.top + 1});
        // The centre is one pixel in from the top left corner: a dot in {699, 349, 701, 351} is
        // reported as (700, 350). The size test above keeps out the larger ellipses, the 8 px
        // given point and the 4 px marks.
        return dots;
    }

    // Must stay declared before the view, which is constructed from it: members are built in this
    // order and destroyed in reverse.
    CQuellorDoc doc;
    CQuellorView view{doc};
    const Point p{700, 350};
    const Pen blackPen{};
};

// The numbers hang together through the scale. Ten metres fill 700 px, so a metre is 70 px, and
// box 4 gives 57.5 V/m to a metre. The charges' 273.7 V/m is then 4.76 m or 333 px, ending at x =
// 1033; the images' 30.4 V/m is 37 px the other way, at 663; the total of 243.3 V/m ends at 700 +
// 333 - 37 = 996.
TEST_F(PlotsTest, ResultantVectorsExample) {
    const Recording r = Record(&CQuellorView::OnResultantVectors);
    EXPECT_TRUE(HasLine(r, view.m_penGreenThick, p, {1033, 350}));
    // The arrow head is two strokes from the tip, each going 11 px back and 4 px to one side.
    EXPECT_TRUE(HasLine(r, view.m_penGreenThick, {1033, 350}, {1022, 346}));
    EXPECT_TRUE(HasLine(r, view.m_penGreenThick, {1033, 350}, {1022, 354}));
    EXPECT_TRUE(HasLine(r, view.m_penBlueThick, p, {663, 350}));
    EXPECT_TRUE(HasLine(r, view.m_penRedThick, p, {996, 350}));
    EXPECT_TRUE(Lines(r, view.m_penGreyDash).empty());
    const char* values[] = {"57.5", "243.3", "273.7", "30.4"};
    for (int n = 4; n <= 7; ++n)
        EXPECT_EQ(Value(r, n), values[n - 4]) << n;
    // The first letter of the second word is a Latin c, as AllBoxLabels spells out; retyping it in
    // Cyrillic looks the same but fails the comparison.
    EXPECT_EQ(Label(r, 5), QString::fromUtf8("Модуль cуммарного вектора E "));
    EXPECT_TRUE(Value(r, 8).isEmpty());
    EXPECT_TRUE(Label(r, 8).isEmpty());
    // It ends with the equipotential through the given point in blue dots, the point drawn on top.
    EXPECT_FALSE(Dots(r, view.m_brushBlue).empty());
    EXPECT_EQ(r.back().kind, DrawCall::Kind::Ellipse);
    EXPECT_TRUE((r.back().rect == Rect{696, 346, 704, 354}));
}

TEST_F(PlotsTest, ChargeAndImageVectorsExamples) {
    const struct {
        void (CQuellorView::*command)();
        // One tip for each of the three charges, in the order of boxes 6 to 8. For the first,
        // 144.2 V/m is about 175 px, here 166 across and 55 up. The second mirrors it, so the
        // vertical parts cancel and the horizontal ones add up to the sum's 333 px, give or take
        // rounding. The third has no field here and its tip stays on the given point.
        std::vector<Point> blackTips;
        Pen sumPen;
        Point sumTip;
        const char* values[5];
        // Where the first dashed line from the given point ends: the first wire at 2 m, 4 m, or
        // its image at -4 m, which is 700 + 4 * 70 = 980. That lies below the 700 px client area,
        // so recorded coordinates are not clipped.
        Point firstDashTarget;
    } cases[] = {
        {&CQuellorView::OnChargeVectors,
         {{866, 295}, {866, 405}, {700, 350}},
         view.m_penGreenThick,
         {1033, 350},
         {"57.5", "273.7", "144.2", "144.2", "0.0"},
         {490, 420}},
        {&CQuellorView::OnImageVectors,
         {{682, 405}, {682, 295}, {700, 350}},
         view.m_penBlueThick,
         {663, 350},
         {"57.5", "30.4", "48.1", "48.1", "0.0"},
         {490, 980}},
    };
    for (const auto& c : cases) {
        const Recording r = Record(c.command);
        for (const Point& tip : c.blackTips)
            EXPECT_TRUE(tip == p || HasLine(r, blackPen, p, tip)) << tip.x << ", " << tip.y;
        EXPECT_TRUE(HasLine(r, c.sumPen, p, c.sumTip));
        for (int n = 4; n <= 8; ++n)
            EXPECT_EQ(Value(r, n), c.values[n - 4]) << n;
        const auto dashes = Lines(r, view.m_penGreyDash);
        // Stops the test here on a wrong count, since the next lines index the vector.
        ASSERT_EQ(dashes.size(), 3u);
        EXPECT_TRUE(dashes[0].from() == p);
        EXPECT_TRUE(dashes[0].to() == c.firstDashTarget);
        EXPECT_EQ(Label(r, 4), QString::fromUtf8("Масштаб векторов E,  (В/м) / м"));
    }
}

TEST_F(PlotsTest, EquipotentialCommandDrawsBlueThenRedDots) {
    const Recording r = Record(&CQuellorView::OnDrawEquipotentials);
    const auto blue = Dots(r, view.m_brushBlue);
    const auto red = Dots(r, view.m_brushRed);
    ASSERT_GT(blue.size(), 1000u);
    ASSERT_GT(red.size(), 1000u);
    for (const DrawCall& call : r)
        if (call.kind == DrawCall::Kind::Ellipse && call.rect.width() == 2) {
            // Dots that are not blue are held to the red pen, so a small ellipse of some third
            // colour would most likely fail here as well.
            const bool isBlue = call.brush == view.m_brushBlue;
            EXPECT_EQ(call.pen, isBlue ? view.m_penBlueThick : view.m_penRed);
        }
    // No blue dot inside the squares of 0.28 m (19.6 px) around the wires at (490, 420) and (910, 420).
    for (const Point& dot : blue)
        for (const Point& wire : {Point{490, 420}, Point{910, 420}})
            EXPECT_FALSE(std::abs(dot.x - wire.x) < 19 && std::abs(dot.y - wire.y) < 19)
                << dot.x << ", " << dot.y;
    // The blue scan comes first, bottom row first.
    const auto firstBlue = std::find_if(r.begin(), r.end(), [&](const DrawCall& c) {
        return c.kind == DrawCall::Kind::Ellipse && c.brush == view.m_brushBlue;
    });
    const auto firstRed = std::find_if(r.begin(), r.end(), [&](const DrawCall& c) {
        // The width matters for red, because marked points are drawn with the same brush but 4 px
        // wide and must not pass for the first field line dot.
        return c.kind == DrawCall::Kind::Ellipse && c.rect.width() == 2 && c.brush == view.m_brushRed;
    });
    EXPECT_LT(firstBlue - r.begin(), firstRed - r.begin());
    // Pixel y grows downwards, so a scan that starts at the bottom row has its largest y in front.
    EXPECT_GE(blue.front().y, blue.back().y);
}

TEST_F(PlotsTest, NoDotsWhenTheExtremesAreEqual) {
    // Both ranges are closed to zero width because the command draws two families of dots, blue
    // and red, and neither may appear.
    doc.m_potentialMax = doc.m_potentialMin;
    doc.m_streamMax = doc.m_streamMin;
    const Recording r = Record(&CQuellorView::OnDrawEquipotentials);
    EXPECT_TRUE(Dots(r, view.m_brushBlue).empty());
    EXPECT_TRUE(Dots(r, view.m_brushRed).empty());
}

TEST_F(PlotsTest, TheSamePictureWhenACommandRunsTwice) {
    for (auto command : {&CQuellorView::OnDrawEquipotentials, &CQuellorView::OnChargeVectors,
                         &CQuellorView::OnImageVectors, &CQuellorView::OnResultantVectors}) {
        view.OnRestorePicture();
        (view.*command)();
        // A deep copy of the pixels after the first run, so that the second run cannot alter what
        // it is compared with.
        const QImage once = view.image().copy();
        (view.*command)();
        EXPECT_TRUE(view.image() == once);
        // Two null images compare equal, so without this line the check above would also pass for
        // a view that has no picture.
        EXPECT_FALSE(view.image() == QImage());
    }
}

// The labels of boxes 4 to 8, byte for byte, for every command; box 8 of the resultant has none.
TEST_F(PlotsTest, AllBoxLabels) {
    const struct {
        void (CQuellorView::*command)();
        const char* labels[5];
    } cases[] = {
        {&CQuellorView::OnResultantVectors,
         {"Масштаб векторов E,  (В/м) / м", "Модуль c\u0443ммарного вектора E ", "Модуль E от зарядов",
          "Модуль E от изображений", ""}}, // a Latin c in box 5
        {&CQuellorView::OnChargeVectors,
         {"Масштаб векторов E,  (В/м) / м", "Модуль суммы E (В/м)", "Модуль E1 (первый заряд) (В/м)",
          "Модуль E2 (второй заряд) (В/м)", "Модуль E3 (третий заряд) (В/м)"}},
        {&CQuellorView::OnImageVectors,
         {"Масштаб векторов E,  (В/м) / м", "Модуль суммы (все изображения)",
          "Модуль E1 (изображение 1го заряда)", "Модуль E2 (изображение 2го заряда)",
          "Модуль E3 (изображение 3го заряда)"}},
    };
    for (const auto& c : cases) {
        const Recording r = Record(c.command);
        for (int n = 4; n <= 8; ++n)
            EXPECT_EQ(Label(r, n), QString::fromUtf8(c.labels[n - 4])) << "box " << n;
    }
}

// Degenerate fields: no arrows, "—" for a missing value, and nothing undefined on the way.
TEST_F(PlotsTest, DegenerateFieldsGiveNoArrowsAndDashesForMissingValues) {
    const struct {
        const char* what;
        void (*change)(CQuellorDoc&);
        const char* scale; // box 4
        const char* sum;   // box 5
    } cases[] = {
        {"no field",
         [](CQuellorDoc& d) {
             // The potentials are inputs; the coefficients have to be recomputed for the zeros to
             // reach the charges. The sum is then a true 0.0, but no scale can be drawn from a
             // zero length, hence the dash in box 4 alone.
             for (double& u : d.m_wirePotential)
                 u = 0;
             d.ComputeCoefficients();
         },
         "—", "0.0"},
        {"charges not finite", [](CQuellorDoc& d) { d.m_tau[1] = NAN; }, "—", "—"},
    };
    for (const auto& c : cases) {
        // Undoes the previous case's change, so that each case starts from the default line.
        doc.OnNewDocument();
        c.change(doc);
        const Recording r = Record(&CQuellorView::OnChargeVectors);
        EXPECT_TRUE(Lines(r, view.m_penGreenThick).empty()) << c.what;
        EXPECT_EQ(Value(r, 4), QString::fromUtf8(c.scale)) << c.what;
        EXPECT_EQ(Value(r, 5), QString::fromUtf8(c.sum)) << c.what;
    }
}

// The field lines end with the marked points drawn again, so no red dot covers a mark.
TEST_F(PlotsTest, MarkedPointsStayOnTopOfTheFieldLines) {
    // Marks are counted from 1, so index 0 is left alone. The pixels follow from 70 px a metre: x
    // = 350 + 2.5 * 70 = 525, and y = 700 - 4.5 * 70 = 385.
    doc.m_markCount = 2;
    doc.m_markX[1] = 2.5f; // (525, 350) and (910, 385): near the wires, where field lines crowd
    doc.m_markY[1] = 5;
    doc.m_markX[2] = 8;
    doc.m_markY[2] = 4.5f;
    const std::vector<Rect> marks = {{523, 348, 527, 352}, {908, 383, 912, 387}};
    for (auto command : {&CQuellorView::DrawFieldLines, &CQuellorView::OnDrawEquipotentials}) {
        const Recording r = Record(command);
        const auto lastDot = std::find_if(r.rbegin(), r.rend(), [&](const DrawCall& c) {
            return c.kind == DrawCall::Kind::Ellipse && c.rect.width() == 2;
        });
        // Without a dot the loop below would run through the whole recording and judge marks drawn
        // at any time.
        ASSERT_NE(lastDot, r.rend());
        // Collected walking backwards from the end to the last dot; inserting at the front
        // restores the drawing order, so the comparison checks the order of the marks too.
        std::vector<Rect> after;
        for (auto call = r.rbegin(); call != lastDot; ++call)
            if (call->kind == DrawCall::Kind::Ellipse && call->brush == view.m_brushRed &&
                call->pen == view.m_penRed)
                after.insert(after.begin(), call->rect);
        EXPECT_EQ(after, marks);
    }
}

// The field lines as each model draws them: the course's the dots of its scan, the exact model's the dots of
// the lines traced along E, red, through the canvas.
TEST_F(PlotsTest, FieldLinesOfEachModel) {
    auto redDots = [&](const Recording& r) {
        std::vector<Point> dots;
        for (const DrawCall& call : r)
            if (call.kind == DrawCall::Kind::Ellipse && call.rect.width() == 2 &&
                call.brush == view.m_brushRed && call.pen == view.m_penRed)
                dots.push_back({call.rect.left + 1, call.rect.top + 1});
        return dots;
    };
    // Vector equality covers number, position and order of the dots, so the view has to draw them
    // in the sequence the scan returns.
    EXPECT_EQ(redDots(Record(&CQuellorView::DrawFieldLines)),
              DotScan::Fast(doc, DotScan::FieldLines(doc, view.Mapping())));
    view.SetFieldModel(FieldModel::Exact);
    view.invalidate();
    const std::vector<Point> exact = redDots(Record(&CQuellorView::DrawFieldLines));
    EXPECT_EQ(exact, ExactFieldLines::Dots(ExactFieldLines::Trace(doc, view.Mapping()), view.Mapping()));
    // Rules out a match of two empty lists above.
    EXPECT_GT(exact.size(), 16u * 100); // sixteen lines of hundreds of pixels each
}

// Uses its own document and view, because the fixture's set-up has already started the work
// picture.
TEST(PlotsBeforeWork, VectorCommandsWaitForTheWorkPicture) {
    CQuellorDoc doc;
    doc.OnNewDocument();
    CQuellorView view(doc);
    view.setClientSize(800, 500);
    const QImage title = view.image().copy();
    view.OnChargeVectors();
    view.OnImageVectors();
    view.OnResultantVectors();
    EXPECT_TRUE(view.image() == title);
}

} // namespace
