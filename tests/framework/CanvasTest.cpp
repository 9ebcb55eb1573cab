/*
 * Checks canvas drawing by the pixels it leaves on small white images, then the recorder, the
 * view's redrawing and mouse handling, and the search for a usable display. Pixels are read back
 * only after the painting on the image has ended, either because the canvas left its scope or
 * because a later call on it flushed the drawing, so the inner braces and the odd closing calls
 * matter. The display tests change the process's environment and put it back, since later tests
 * run in the same process.
 */
#include "CanvasView.h"
#include "DisplayCheck.h"
#include "ImageCanvas.h"
#include "RecordingCanvas.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const Rgb kWhite{255, 255, 255};
const Rgb kBlack{0, 0, 0};
const Rgb kRed{255, 0, 0};

QImage WhiteImage(int width = 40, int height = 30) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

Rgb PixelAt(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return {c.red(), c.green(), c.blue()};
}

// The bounding box of the pixels that are not white, as (left, top, right, bottom), right and bottom
// exclusive.
Rect InkBounds(const QImage& image) {
    // Starts inside out, so that the first inked pixel sets all four sides: one at (3, 4) gives
    // {3, 4, 4, 5}. An image with no ink returns this start value, whose left is greater than its
    // right.
    Rect box{image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!(PixelAt(image, x, y) == kWhite)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

TEST(Canvas, FreshContextDefaultsAndSelectReturnsPrevious) {
    QImage image = WhiteImage();
    ImageCanvas canvas(image);
    EXPECT_EQ(canvas.pen(), (Pen{PenStyle::Solid, 1, kBlack}));
    EXPECT_EQ(canvas.brush(), (Brush{BrushStyle::Solid, kWhite}));
    EXPECT_EQ(canvas.font(), Stock::SystemFont());
    EXPECT_EQ(canvas.font().height, 16);
    EXPECT_EQ(canvas.font().weight, 700);
    EXPECT_EQ(canvas.textColor(), kBlack);
    EXPECT_EQ(canvas.bkColor(), kWhite);
    EXPECT_EQ(canvas.bkMode(), BkMode::Opaque);

    // Each setter hands back the value it replaces, so the expectations form a chain: the red pen
    // goes in and black comes out, then black goes in and red comes out. Reordering these lines
    // changes what they must return.
    const Pen red{PenStyle::Solid, 2, kRed};
    EXPECT_EQ(canvas.SelectPen(red), Stock::BlackPen());
    EXPECT_EQ(canvas.SelectPen(Stock::BlackPen()), red);
    EXPECT_EQ(canvas.SelectBrush(Stock::NullBrush()), Stock::WhiteBrush());
    EXPECT_EQ(canvas.SetBkColor(kRed), kWhite);
    EXPECT_EQ(canvas.SetTextColor(kRed), kBlack);
    EXPECT_EQ(canvas.SetBkMode(BkMode::Transparent), BkMode::Opaque);
    EXPECT_EQ(canvas.MoveTo(3, 4), (Point{0, 0}));
    EXPECT_EQ(canvas.position(), (Point{3, 4}));
}

struct ShapeCase {
    const char* name;
    bool ellipse;
    Pen pen;
    Rect expectedInk;
};

// One drawing per case: the flag picks the ellipse or the rectangle, both with the same corners
// and a red fill, so the expected boxes differ only through the pen.
class CanvasShapes : public ::testing::TestWithParam<ShapeCase> {};

// Right and bottom edges exclusive; the null pen makes a rectangle one pixel smaller.
TEST_P(CanvasShapes, InkStaysInsideTheCornersExclusive) {
    const ShapeCase& c = GetParam();
    QImage image = WhiteImage();
    ImageCanvas canvas(image);
    canvas.SelectPen(c.pen);
    canvas.SelectBrush(Stock::SolidBrush(kRed));
    if (c.ellipse)
        canvas.Ellipse(5, 6, 25, 20);
    else
        canvas.Rectangle(5, 6, 25, 20);
    canvas.SelectPen(Stock::BlackPen());
    canvas.MoveTo(0, 0); // ends the painting
    EXPECT_EQ(InkBounds(image), c.expectedInk) << c.name;
}

// With the black pen the ink covers columns 5 to 24 and rows 6 to 19. Without an outline the fill
// stops at column 23 and row 18, hence the box ending at 24, 19.
INSTANTIATE_TEST_SUITE_P(All, CanvasShapes,
                         ::testing::Values(ShapeCase{"rectangle", false, Stock::BlackPen(), {5, 6, 25, 20}},
                                           ShapeCase{
                                               "rectangle null pen", false, Stock::NullPen(), {5, 6, 24, 19}},
                                           ShapeCase{"ellipse", true, Stock::BlackPen(), {5, 6, 25, 20}}));

TEST(Canvas, RectangleOutlineWithPenAndInteriorWithBrush) {
    QImage image = WhiteImage();
    ImageCanvas canvas(image);
    canvas.SelectBrush(Stock::SolidBrush(kRed));
    canvas.Rectangle(5, 6, 25, 20);
    canvas.FillRect({0, 0, 2, 2}, Stock::SolidBrush(kBlack));
    canvas.Ellipses({}); // flushes to the pixels
    // The corners (5, 6) and (24, 19) belong to the outline and the pixels one step inside them to
    // the brush; (25, 20) is already outside. The small fill likewise covers (0, 0) to (1, 1) and
    // leaves (2, 2) white.
    EXPECT_EQ(PixelAt(image, 5, 6), kBlack);
    EXPECT_EQ(PixelAt(image, 24, 19), kBlack);
    EXPECT_EQ(PixelAt(image, 6, 7), kRed);
    EXPECT_EQ(PixelAt(image, 23, 18), kRed);
    EXPECT_EQ(PixelAt(image, 25, 20), kWhite);
    EXPECT_EQ(PixelAt(image, 1, 1), kBlack);
    EXPECT_EQ(PixelAt(image, 2, 2), kWhite);
}

// Both directions are tried because the missing pixel changes sides: from x = 2 to 12 the ink is
// columns 2 to 11, from 12 to 2 it is columns 3 to 12. The current position still becomes the end
// point itself, so a following line starts by drawing it.
TEST(Canvas, LineLeavesOutItsEndPoint) {
    struct {
        Point from, to;
        Rect ink;
    } cases[] = {{{2, 3}, {12, 3}, {2, 3, 12, 4}},
                 {{12, 3}, {2, 3}, {3, 3, 13, 4}},
                 {{4, 2}, {4, 9}, {4, 2, 5, 9}},
                 {{4, 9}, {4, 2}, {4, 3, 5, 10}},
                 {{2, 2}, {12, 12}, {2, 2, 12, 12}}};
    for (const auto& c : cases) {
        QImage image = WhiteImage();
        {
            ImageCanvas canvas(image);
            canvas.MoveTo(c.from.x, c.from.y);
            canvas.LineTo(c.to.x, c.to.y);
            EXPECT_EQ(canvas.position(), c.to);
        }
        EXPECT_EQ(InkBounds(image), c.ink)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    }
}

TEST(Canvas, ManyEllipsesDrawTheSamePixelsAsOneByOne) {
    // The repeated dot must look the same as when drawn twice, and the last two hang over the
    // top-left and bottom-right corners of the 40 by 30 image, where drawing has to be cut at the
    // edge.
    const std::vector<Rect> dots = {
        {3, 3, 6, 6}, {3, 3, 6, 6}, {10, 4, 12, 6}, {-1, -1, 2, 2}, {38, 28, 41, 31}};
    const Pen pen{PenStyle::Solid, 2, {0, 0, 255}};
    const Brush brush = Stock::SolidBrush({0, 0, 255});
    // RGB888 has no stamped fast path: each ellipse goes through QPainter.
    QImage single = WhiteImage().convertToFormat(QImage::Format_RGB888);
    QImage many = WhiteImage();
    {
        ImageCanvas a(single);
        ImageCanvas b(many);
        a.SelectPen(pen);
        b.SelectPen(pen);
        a.SelectBrush(brush);
        b.SelectBrush(brush);
        for (const Rect& r : dots)
            a.Ellipse(r);
        b.Ellipses(dots);
    }
    // Images of different formats do not compare equal, so the RGB888 one is converted first. The
    // check after it keeps two blank images from passing.
    EXPECT_EQ(single.convertToFormat(QImage::Format_RGB32), many);
    EXPECT_FALSE(PixelAt(many, 4, 4) == kWhite);
}

TEST(Canvas, OpaqueTextFillsItsCellWithTheBackground) {
    QImage image = WhiteImage(120, 40);
    Size extent;
    {
        ImageCanvas canvas(image);
        // A background other than white makes the whole cell count as ink. With the default white
        // one, InkBounds would find only the glyphs and the box could not be compared with the
        // text extent.
        canvas.SetBkColor({0, 255, 0});
        canvas.TextOut(10, 5, "1.23");
        extent = canvas.GetTextExtent("1.23");
    }
    EXPECT_EQ(extent.height, 16);
    EXPECT_GT(extent.width, 10);
    EXPECT_EQ(InkBounds(image), (Rect{10, 5, 10 + extent.width, 5 + extent.height}));
    EXPECT_EQ(PixelAt(image, 10, 5), (Rgb{0, 255, 0}));

    QImage clear = WhiteImage(120, 40);
    {
        ImageCanvas canvas(clear);
        canvas.SetBkMode(BkMode::Transparent);
        canvas.TextOut(10, 5, "1.23");
    }
    // In transparent mode the cell's corner, which was green above, must stay as the image had it.
    EXPECT_EQ(PixelAt(clear, 10, 5), kWhite);
}

// Each bitmap pixel becomes a block of 10 by 15, so the black one at (3, 1) fills columns 30 to 39
// and rows 15 to 29. The pixel (29, 14) touches that block's corner from outside and must still be
// pure red, which a smoothing scale would spoil.
TEST(Canvas, StretchBltCoversTheDestination) {
    QImage bitmap(4, 2, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    bitmap.setPixelColor(3, 1, Qt::black);
    QImage image = WhiteImage();
    {
        ImageCanvas canvas(image);
        canvas.StretchBlt({0, 0, 40, 30}, bitmap, {0, 0, 4, 2});
    }
    EXPECT_EQ(PixelAt(image, 0, 0), kRed);
    EXPECT_EQ(PixelAt(image, 39, 29), kBlack);
    EXPECT_EQ(PixelAt(image, 29, 14), kRed);
}

TEST(RecordingCanvas, KeepsPrimitivesWithTheirStateAndForwards) {
    Recording recording;
    QImage image = WhiteImage();
    {
        RecordingCanvas canvas(recording, std::make_unique<ImageCanvas>(image));
        canvas.SelectPen({PenStyle::Solid, 1, kRed});
        canvas.MoveTo(1, 1);
        canvas.LineTo(9, 1);
        canvas.SetBkColor({0, 255, 0});
        canvas.TextOut(4, 5, "X");
        canvas.Ellipses({{1, 1, 3, 3}, {1, 1, 3, 3}, {5, 5, 7, 7}});
    }
    // Four calls: the line, the text and two ellipses, as the repeated neighbour is recorded once.
    // Selecting objects and moving add no entry; their effect is kept in the state of the calls
    // that follow.
    ASSERT_EQ(recording.size(), 4u);
    EXPECT_EQ(recording[0].kind, DrawCall::Kind::Line);
    EXPECT_EQ(recording[0].from(), (Point{1, 1}));
    EXPECT_EQ(recording[0].to(), (Point{9, 1}));
    EXPECT_EQ(recording[0].pen.color, kRed);
    EXPECT_EQ(recording[1].text, "X");
    EXPECT_EQ(recording[1].bkColor, (Rgb{0, 255, 0}));
    EXPECT_EQ(recording[3].rect, (Rect{5, 5, 7, 7}));
    EXPECT_EQ(PixelAt(image, 8, 1), kRed);
}

class CountingView : public CanvasView {
public:
    int draws = 0;

protected:
    void OnDraw(Canvas& canvas) override {
        ++draws;
        canvas.FillRect({0, 0, 2, 2}, Stock::SolidBrush(kRed));
    }
};

// Setting the size already draws once, so the count starts at 1. The black pixel drawn through the
// window's canvas is lost on invalidate because OnDraw does not repeat it. The recording is
// attached after the first drawing and sees just the second one's fill; the erasing adds no call.
TEST(CanvasView, InvalidateErasesAndRunsOnDrawWindowDcDrawsOnTheImage) {
    CountingView view;
    view.setClientSize(20, 10);
    EXPECT_EQ(view.draws, 1);
    EXPECT_EQ(view.clientRect(), (Rect{0, 0, 20, 10}));
    view.windowDC()->FillRect({5, 5, 6, 6}, Stock::SolidBrush(kBlack));
    EXPECT_EQ(PixelAt(view.image(), 5, 5), kBlack);
    Recording recording;
    view.setRecording(&recording);
    view.invalidate();
    EXPECT_EQ(view.draws, 2);
    EXPECT_EQ(PixelAt(view.image(), 5, 5), kWhite);
    EXPECT_EQ(PixelAt(view.image(), 1, 1), kRed);
    ASSERT_EQ(recording.size(), 1u);
    EXPECT_EQ(recording[0].kind, DrawCall::Kind::Fill);
}

class ClickCountingView : public CanvasView {
public:
    std::vector<Point> presses;

protected:
    void OnDraw(Canvas&) override {}
    void OnLButtonDown(Point point) override { presses.push_back(point); }
};

// A double click is one button press followed by a double-click message, not two presses; only the
// left button presses.
TEST(CanvasView, DoubleClickPressesOnce) {
    ClickCountingView view;
    view.setClientSize(20, 10);
    // sendEvent delivers at once and takes no ownership, so the event can live on the stack and
    // the presses are complete when they are compared.
    auto send = [&view](QEvent::Type type, Qt::MouseButton button, QPointF at) {
        QMouseEvent event(type, at, view.mapToGlobal(at), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton, {3, 4});
    send(QEvent::MouseButtonRelease, Qt::LeftButton, {3, 4});
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, {3, 4});
    send(QEvent::MouseButtonRelease, Qt::LeftButton, {3, 4});
    send(QEvent::MouseButtonPress, Qt::RightButton, {5, 6});
    EXPECT_EQ(view.presses, std::vector<Point>{(Point{3, 4})});
}

TEST(DisplayCheck, AnyOfTheVariablesCounts) {
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    std::string saved[3];
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(names[i]);
        had[i] = v != nullptr;
        // Copied before the variable is removed, since getenv's pointer need not stay valid after
        // that. The flag beside it tells an unset variable from one set to an empty text, so that
        // the restore does not create variables that were not there.
        saved[i] = v ? v : "";
        unsetenv(names[i]);
    }
    EXPECT_FALSE(DisplayCheck::HasDisplay());
    for (const char* name : names) {
        setenv(name, "x", 1);
        EXPECT_TRUE(DisplayCheck::HasDisplay()) << name;
        unsetenv(name);
    }
    for (int i = 0; i < 3; ++i)
        if (had[i])
            setenv(names[i], saved[i].c_str(), 1);
    EXPECT_EQ(DisplayCheck::ReportNoDisplay("prog", "--help"), 2);
}

// Sets the three display variables for one scope and puts the old values back.
class DisplayVariables {
public:
    // A null argument means the variable is unset for the scope, not left as it was, so the
    // desktop's own display cannot leak into a case. The old values are all copied before the
    // first change.
    DisplayVariables(const char* display, const char* wayland, const char* platform) {
        for (int i = 0; i < 3; ++i) {
            const char* v = std::getenv(kNames[i]);
            m_had[i] = v != nullptr;
            m_saved[i] = v ? v : "";
        }
        const char* values[3] = {display, wayland, platform};
        for (int i = 0; i < 3; ++i)
            values[i] ? setenv(kNames[i], values[i], 1) : unsetenv(kNames[i]);
    }
    ~DisplayVariables() {
        for (int i = 0; i < 3; ++i)
            m_had[i] ? setenv(kNames[i], m_saved[i].c_str(), 1) : unsetenv(kNames[i]);
    }

private:
    static constexpr const char* kNames[3] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    bool m_had[3];
    std::string m_saved[3];
};

// A listening abstract Unix socket, as a local X server with display number 59998 would have.
class FakeXServer {
public:
    FakeXServer() {
        m_fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const char path[] = "/tmp/.X11-unix/X59998";
        // The name starts at the second byte: a leading zero byte, left by the empty initialiser,
        // marks an abstract address on Linux, which leaves no file behind. The length is part of
        // such a name. Here sizeof(path) is 22, the 21 characters and a terminator that is not
        // copied but makes up for the leading zero.
        std::memcpy(address.sun_path + 1, path, sizeof(path) - 1);
        const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + sizeof(path));
        // The steps stop at the first failure, for example when another process holds the name,
        // and the outcome is kept for the test to assert.
        m_listening = m_fd >= 0 && bind(m_fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                      listen(m_fd, 4) == 0;
    }
    ~FakeXServer() {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool listening() const { return m_listening; }

private:
    int m_fd = -1;
    bool m_listening = false;
};

// A named X display without a server behind it is no display: the program must not start its window
// (the platform plugin would abort it).
TEST(DisplayCheck, LocalXDisplayMustAnswer) {
    // Lives through the whole test, so display 59998 answers in each case that names it, while
    // nothing here listens for 59999.
    FakeXServer server;
    ASSERT_TRUE(server.listening());
    // The screen suffix and the "unix" prefix still lead to the local socket. A dead local display
    // is outweighed by Wayland or by the offscreen platform, but not by "xcb", which needs an X
    // server itself. A display on another host counts without having to answer.
    struct {
        const char* display;
        const char* wayland;
        const char* platform;
        bool expected;
    } cases[] = {
        {":59998", nullptr, nullptr, true},     {":59998.0", nullptr, nullptr, true},
        {"unix:59998", nullptr, nullptr, true}, {":59999", nullptr, nullptr, false},
        {":59999.0", nullptr, nullptr, false},  {":59999", nullptr, "xcb", false},
        {nullptr, nullptr, "xcb", false},       {":59999", "wayland-0", nullptr, true},
        {":59999", nullptr, "offscreen", true}, {"remote.example:0", nullptr, nullptr, true},
        {nullptr, nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        // Ends with each pass, so the old environment is back before the next case saves it.
        DisplayVariables variables(c.display, c.wayland, c.platform);
        const std::string label = std::string(c.display ? c.display : "-") + " " +
                                  (c.wayland ? c.wayland : "-") + " " + (c.platform ? c.platform : "-");
        EXPECT_EQ(DisplayCheck::HasDisplay(), c.expected) << label;
        // The problem text must be empty exactly when there is a display, so the two answers
        // cannot drift apart.
        EXPECT_EQ(DisplayCheck::Problem().isEmpty(), c.expected) << label;
    }
    DisplayVariables variables(":59999", nullptr, nullptr);
    EXPECT_TRUE(DisplayCheck::Problem().contains(":59999")) << DisplayCheck::Problem().toStdString();
}

} // namespace
