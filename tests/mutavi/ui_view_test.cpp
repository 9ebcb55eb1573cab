// The bench view on the offscreen platform: what each display state draws, the coil's steps, the
// picture commands and the message of the model.
#include "MutaviView.h"
#include "ParameterSettings.h"

#include "FrameThrottle.h"
#include "MessageBox.h"
#include "RecordingCanvas.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = DrawCall::Kind;

// Checks the bench view mostly through the draw calls it makes rather than its pixels. Paint()
// records one full repaint, and OfKind and TextAt then pick calls out by kind or by exact
// position. The view starts locked, so a test of the bench calls Unlock() first. At the fixture's
// 900 × 600 the scale is 345 pixels long, and the X reading is (74 + coil shift) · scale length /
// 345, which gives most of the expected numbers. The last two tests compare the image after arrow
// steps with the image of a whole repaint.
class ViewTest : public ::testing::Test {
protected:
    void SetUp() override { view.setClientSize(900, 600); }

    // The primitives of one full repaint.
    Recording Paint() {
        Recording recording;
        view.setRecording(&recording);
        view.invalidate();
        // The view holds only a pointer to this local recording, so it has to be detached before
        // the function returns; a later repaint would otherwise write into an object that is gone.
        view.setRecording(nullptr);
        return recording;
    }

    // Keeps the order of painting, which the tests rely on when they index the result: on the
    // bench, bitmap 2 is the one that moves with the coil.
    static std::vector<DrawCall> OfKind(const Recording& recording, Kind kind) {
        std::vector<DrawCall> calls;
        for (const DrawCall& call : recording)
            if (call.kind == kind)
                calls.push_back(call);
        return calls;
    }

    // Matches the exact top-left corner and returns the first hit, or null if no text starts
    // there. The pointer leads into the recording, so it lives no longer than that; with a
    // temporary, as in TextAt(Paint(), ...)->text, it may be used only within the same statement.
    static const DrawCall* TextAt(const Recording& recording, int x, int y) {
        for (const DrawCall& call : recording)
            if (call.kind == Kind::Text && call.rect.left == x && call.rect.top == y)
                return &call;
        return nullptr;
    }

    void Unlock() { view.SetActivated(1); }

    CMutaviView view;
};

} // namespace

TEST_F(ViewTest, StartsLockedWithTheEarth) {
    const Recording recording = Paint();
    ASSERT_FALSE(recording.empty());
    EXPECT_EQ(recording[0].kind, Kind::Rectangle);
    EXPECT_EQ(recording[0].rect, (Rect{0, 0, 900, 600}));
    EXPECT_EQ(recording[0].brush, Stock::SolidBrush({0, 0, 0}));
    const std::vector<DrawCall> bitmaps = OfKind(recording, Kind::Bitmap);
    ASSERT_EQ(bitmaps.size(), 1u);
    EXPECT_EQ(bitmaps[0].bitmapSize, (Size{464, 464}));
    EXPECT_EQ(bitmaps[0].rect, (Rect{480, 180, 900, 600})); // 0.7 · 600 = 420 in the bottom-right corner
    // step = 600 / 20 = 30, y0 = 60
    const DrawCall* title = TextAt(recording, 200, 60);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "INVESTIGATION OF MUTUAL INDUCTIVITY");
    EXPECT_EQ(title->textColor, (Rgb{255, 0, 0}));
    EXPECT_EQ(title->bkColor, (Rgb{0, 0, 0}));
    // The lines of text follow the same step: 60 + 3 · 30 = 150 and 60 + 4 · 30 = 180.
    ASSERT_NE(TextAt(recording, 40, 150), nullptr);
    EXPECT_EQ(TextAt(recording, 40, 150)->text, "The program is deactivated.");
    ASSERT_NE(TextAt(recording, 40, 180), nullptr);
    EXPECT_EQ(TextAt(recording, 40, 180)->text,
              "To activate it you should answer the questions (menu 'File', item 'Start')");
    // A point at the bottom left, outside the Earth's rectangle that begins at x = 480, so the
    // black background must show in the real image.
    EXPECT_EQ(view.image().pixelColor(10, 590), QColor(0, 0, 0));
}

TEST_F(ViewTest, ArrowsDoNothingWhileLocked) {
    // False means the key was not used. The next line sends the same key through Qt's event path,
    // which must not move the coil either.
    EXPECT_FALSE(view.OnKeyDown(CMutaviView::kVirtualKeyRight));
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(view.layout().m_coilShift, 0);
}

TEST_F(ViewTest, BenchOnNinehundredPixels) {
    Unlock();
    const Recording recording = Paint();
    const std::vector<DrawCall> bitmaps = OfKind(recording, Kind::Bitmap);
    ASSERT_EQ(bitmaps.size(), 4u);
    // The pieces meet edge to edge: 331 + 352 = 683 and 683 + 217 = 900. The third lies exactly
    // over the second because the coil shift is 0; later tests find it at 331 + shift.
    const Rect destinations[] = {
        {0, 0, 331, 310}, {331, 0, 683, 310}, {331, 0, 683, 310}, {683, 0, 900, 310}};
    // The third bitmap is 900 wide, but only its first 352 columns are drawn, as its source
    // rectangle below shows.
    const Size sizes[] = {{331, 310}, {352, 310}, {900, 310}, {217, 310}};
    const Rect sources[] = {{0, 0, 331, 310}, {0, 0, 352, 310}, {0, 0, 352, 310}, {0, 0, 217, 310}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bitmaps[i].rect, destinations[i]) << i;
        EXPECT_EQ(bitmaps[i].bitmapSize, sizes[i]) << i;
        EXPECT_EQ(bitmaps[i].source, sources[i]) << i;
    }
    const std::vector<DrawCall> rectangles = OfKind(recording, Kind::Rectangle);
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_EQ(rectangles[0].rect, (Rect{295, 310, 640, 340}));
    EXPECT_EQ(rectangles[0].pen, Stock::BlackPen());
    EXPECT_EQ(rectangles[0].brush, Stock::WhiteBrush());
    const std::vector<DrawCall> lines = OfKind(recording, Kind::Line);
    // Ten marks 35 pixels apart, the first on the left edge of the scale and the last at 295 + 9 ·
    // 35 = 610, inside the right edge at 640.
    ASSERT_EQ(lines.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(lines[i].from(), (Point{295 + 35 * i, 310}));
        EXPECT_EQ(lines[i].to(), (Point{295 + 35 * i, 320}));
    }
    // The mark at zero gets no label. A tenth of the 20 cm scale is 2 cm, so mark i reads 2 · i,
    // padded to two characters: " 2 " up to "18 ".
    for (int i = 1; i <= 9; ++i) {
        const DrawCall* label = TextAt(recording, 295 + 35 * i - 8, 322);
        ASSERT_NE(label, nullptr) << i;
        EXPECT_EQ(label->text, QString::asprintf("%2i ", 2 * i));
    }
    struct Reading {
        int x, y;
        const char* text;
    };
    // X is not zero even with the coil at rest: 74 · 20 / 345 = 4.29. The others are V1, I1 and V2
    // of a model nobody has set yet.
    for (const Reading& r : {Reading{195, 310, "X =   4.29  "}, Reading{80, 136, "0.00 "},
                             Reading{128, 32, "0.00 "}, Reading{776, 137, "  0.00"}}) {
        const DrawCall* text = TextAt(recording, r.x, r.y);
        ASSERT_NE(text, nullptr) << r.text;
        EXPECT_EQ(text->text, r.text);
        EXPECT_EQ(text->textColor, (Rgb{0, 0, 0}));
        EXPECT_EQ(text->bkColor, (Rgb{255, 255, 255}));
        EXPECT_EQ(text->bkMode, BkMode::Opaque);
        EXPECT_EQ(text->font, Stock::SystemFont());
    }
}

TEST_F(ViewTest, BenchOnTenTwentyTwoPixelsWithTheThirtyCentimetreScale) {
    view.setClientSize(1022, 700);
    view.layout().m_scaleLength = 30;
    Unlock();
    const Recording recording = Paint();
    const std::vector<DrawCall> bitmaps = OfKind(recording, Kind::Bitmap);
    ASSERT_EQ(bitmaps.size(), 4u);
    // Everything grows by 1022 / 900 = 1.1356: 331 becomes 376, 352 becomes 400 and the height 310
    // becomes 352. The three widths still add up to the client width, 376 + 400 + 246 = 1022.
    EXPECT_EQ(bitmaps[0].rect, (Rect{0, 0, 376, 352}));
    EXPECT_EQ(bitmaps[1].rect, (Rect{376, 0, 776, 352}));
    EXPECT_EQ(bitmaps[3].rect, (Rect{776, 0, 1022, 352}));
    EXPECT_EQ(OfKind(recording, Kind::Rectangle)[0].rect, (Rect{335, 352, 727, 386}));
    // The label's offset follows the height of the scale with integer division: 34 / 3 + 2 = 13
    // here, against 30 / 3 + 2 = 12 on the 900-pixel bench. The first mark of a 30 cm scale reads
    // 30 / 10 = 3.
    const DrawCall* first = TextAt(recording, 335 + 39 - 8, 352 + 34 / 3 + 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, " 3 ");
    EXPECT_EQ(view.layout().m_bandSize.width, 84);
}

TEST_F(ViewTest, RightStepsToTheEndAndBackUpdateXAndV2) {
    Unlock();
    // Current and ω are put straight into the model without the dialog; V2 must follow from them
    // and from the coil's position at the next paint.
    view.model().m_current1 = 0.954;
    view.model().m_omega = 314;
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(view.OnKeyDown(CMutaviView::kVirtualKeyRight));
    EXPECT_EQ(view.layout().m_coilShift, 100);
    const Recording recording = Paint();
    // Ten steps of 10 pixels: the coil's bitmap goes from 331 to 431, and X reads (74 + 100) · 20
    // / 345 = 10.09.
    EXPECT_EQ(OfKind(recording, Kind::Bitmap)[2].rect, (Rect{431, 0, 783, 310}));
    EXPECT_EQ(TextAt(recording, 195, 310)->text, "X =  10.09  ");
    EXPECT_EQ(TextAt(recording, 776, 137)->text, "  0.51");

    // More presses than the way needs: 18 take the shift from 100 to its limit of 280, and the
    // rest must change nothing. X then reads 354 · 20 / 345 = 20.52. The way back stops at 0 in
    // the same manner.
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(view.layout().m_coilShift, 280);
    EXPECT_EQ(TextAt(Paint(), 195, 310)->text, "X =  20.52  ");
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&view, Qt::Key_Left);
    EXPECT_EQ(view.layout().m_coilShift, 0);
    EXPECT_FALSE(view.OnKeyDown('A'));
}

TEST_F(ViewTest, PicturesAtTheirOwnSizeAndBackKeepTheCoil) {
    Unlock();
    for (int i = 0; i < 5; ++i)
        view.OnKeyDown(CMutaviView::kVirtualKeyRight);
    struct Case {
        void (CMutaviView::*command)();
        Size size;
    };
    for (const Case& c : {Case{&CMutaviView::OnImage, {756, 504}}, Case{&CMutaviView::OnScheme, {600, 400}},
                          Case{&CMutaviView::OnGraphsAndFormulas, {682, 415}}}) {
        (view.*c.command)();
        // The flags are integers, so their sum of 1 says that exactly one display is on.
        EXPECT_EQ(view.m_showBench + view.m_showPhoto + view.m_showScheme + view.m_showFormulas, 1);
        EXPECT_EQ(view.m_showBench, 0);
        const Recording recording = Paint();
        ASSERT_GE(recording.size(), 1u);
        // The picture keeps its own size in the top-left corner and is not stretched to the 900 ×
        // 600 client area.
        EXPECT_EQ(recording[0].rect, (Rect{0, 0, c.size.width, c.size.height}));
        EXPECT_EQ(recording[0].bitmapSize, c.size);
        // Nothing else but the picture's words, over it.
        Recording unused;
        // This canvas only measures: whatever it might record goes to a list nobody reads. The
        // font of each text has to be selected before its extent is asked for, because the extent
        // depends on it.
        RecordingCanvas measure(unused);
        for (std::size_t i = 1; i < recording.size(); ++i) {
            EXPECT_EQ(recording[i].kind, Kind::Text);
            measure.SelectFont(recording[i].font);
            const Size extent = measure.GetTextExtent(recording[i].text);
            EXPECT_LE(recording[i].rect.left + extent.width, c.size.width);
            EXPECT_LE(recording[i].rect.top + extent.height, c.size.height);
        }
        EXPECT_EQ(recording.size(), c.size.width == 756 ? 1u : 3u); // the photograph has no words
        // Arrows are refused under a picture even though the view is unlocked, so the five steps
        // made before must still be there when the bench returns: 331 + 50 = 381.
        EXPECT_FALSE(view.OnKeyDown(CMutaviView::kVirtualKeyRight));
        EXPECT_FALSE(view.OnKeyDown(CMutaviView::kVirtualKeyLeft));
    }
    view.OnCloseAllImages();
    EXPECT_EQ(view.m_showBench, 1);
    const Recording recording = Paint();
    EXPECT_EQ(OfKind(recording, Kind::Bitmap)[2].rect, (Rect{381, 0, 733, 310}));
    EXPECT_EQ(TextAt(recording, 195, 310)->text, "X =   7.19  "); // (74 + 50) · 20 / 345
    EXPECT_EQ(view.image().pixelColor(850, 500), QColor(255, 255, 255));
}

TEST_F(ViewTest, SheetWhileLockedAndBackToTheLockedScreen) {
    // The view is not unlocked here: the sheet has to open over the locked screen, and closing it
    // has to lead back to that screen and not to the bench.
    view.OnGraphsAndFormulas();
    const Recording sheet = Paint();
    ASSERT_EQ(sheet.size(), 3u); // the sheet and the two keys of its curves
    EXPECT_EQ(sheet[0].bitmapSize, (Size{682, 415}));
    EXPECT_EQ(sheet[1].text, "f(k²) of the course");
    EXPECT_EQ(sheet[2].text, "exact f(k²) (Maxwell)");
    // Beyond the 682 × 415 sheet the area is white, so nothing of the black locked screen may
    // remain there.
    EXPECT_EQ(view.image().pixelColor(800, 550), QColor(255, 255, 255));
    view.OnCloseAllImages();
    EXPECT_EQ(Paint()[0].brush, Stock::SolidBrush({0, 0, 0}));
}

TEST_F(ViewTest, MessageComesOnceAfterThePaint) {
    MessageBoxLog log;
    Unlock();
    // Runs whatever unlocking may have queued and empties the log, so only messages caused by the
    // zero radii are counted.
    QCoreApplication::processEvents();
    log.Clear();
    view.model().m_radius1 = 0;
    view.model().m_radius2 = 0;
    const Recording recording = Paint();
    EXPECT_TRUE(log.Messages().isEmpty());                  // not from inside the paint
    EXPECT_EQ(TextAt(recording, 776, 137)->text, "  0.00"); // the paint completed with f = 0
    // A second paint and an arrow step meet the same bad parameters before the event loop runs;
    // together with the first paint they must still give a single message.
    Paint();
    view.OnKeyDown(CMutaviView::kVirtualKeyRight);
    QCoreApplication::processEvents();
    EXPECT_EQ(log.Messages(), QStringList{CMutaviView::kChangeParameters});
    log.Clear();
    // Once the message has been shown, the next paint may announce it again: the suppression
    // covers only a message still waiting, not the rest of the session.
    Paint();
    QCoreApplication::processEvents();
    EXPECT_EQ(log.Messages().size(), 1);
}

TEST_F(ViewTest, DefaultsReadZero) {
    Unlock();
    const Recording recording = Paint();
    EXPECT_EQ(TextAt(recording, 80, 136)->text, "0.00 ");
    EXPECT_EQ(TextAt(recording, 128, 32)->text, "0.00 ");
    EXPECT_EQ(TextAt(recording, 776, 137)->text, "  0.00");
}

TEST_F(ViewTest, AcceptedParametersBringTheCoilBack) {
    Unlock();
    for (int i = 0; i < 7; ++i)
        view.OnKeyDown(CMutaviView::kVirtualKeyRight);
    // The dialog starts from the model and the current scale length. The sliders are set first,
    // FollowTrackbars() then takes over their positions, and only after that are the values handed
    // to the view.
    ParameterSettings dialog(view.model(), view.layout().m_scaleLength);
    dialog.SetPosition(ParameterSettings::Slider::Voltage1, 100);
    dialog.FollowTrackbars();
    dialog.SelectLength(30);
    view.AcceptParameters(dialog);
    // The coil stood at 7 · 10 = 70 before; accepting parameters puts it back to 0, so the X
    // checked below is the one at rest.
    EXPECT_EQ(view.layout().m_coilShift, 0);
    EXPECT_EQ(view.layout().m_scaleLength, 30);
    const Recording recording = Paint();
    EXPECT_EQ(TextAt(recording, 80, 136)->text, "100.00 ");
    EXPECT_EQ(TextAt(recording, 128, 32)->text, "0.95 ");
    EXPECT_EQ(TextAt(recording, 195, 310)->text, "X =   6.43  "); // 74 · 30 / 345
    EXPECT_EQ(TextAt(recording, 295 + 35 - 8, 322)->text, " 3 ");
}

// The largest coils on the 10 cm scale: in contact the course's M exceeds its L1 = 0.1 H and a line
// under the scale says so, until the coil has moved far enough; the exact model's coils couple below
// one, read their own current and name their L.
TEST_F(ViewTest, CoursesMutualAboveItsInductanceIsNamedUnderTheMeters) {
    Unlock();
    ParameterSettings dialog(view.model(), view.layout().m_scaleLength);
    dialog.SetPosition(ParameterSettings::Slider::Voltage1, 200);
    dialog.SetPosition(ParameterSettings::Slider::Omega, 628);
    dialog.SetPosition(ParameterSettings::Slider::Radius, 10);
    dialog.SetPosition(ParameterSettings::Slider::Turns, 1000);
    dialog.FollowTrackbars();
    dialog.SelectLength(10);
    view.AcceptParameters(dialog);
    Recording recording = Paint();
    // The note stands under the scale, which ends at y = 340. With the coil at rest on the 10 cm
    // scale, X is only 74 · 10 / 345 = 2.14 cm.
    ASSERT_NE(TextAt(recording, 8, 352), nullptr);
    EXPECT_EQ(TextAt(recording, 8, 352)->text,
              "M = 0.1214 H > L1 = 0.1 H: a coupling above one; the course's model fails here");
    // Thirty presses are enough to reach the end, since 28 steps of 10 make the limit of 280; the
    // same number brings the coil back to 0.
    for (int i = 0; i < 30; ++i)
        view.OnKeyDown(CMutaviView::kVirtualKeyRight);
    EXPECT_EQ(TextAt(Paint(), 8, 352), nullptr); // X = 10.26 cm: k² = 0.792, M = 0.0541 H
    for (int i = 0; i < 30; ++i)
        view.OnKeyDown(CMutaviView::kVirtualKeyLeft);
    // Switching the model has to be enough to change the current: the parameters are not accepted
    // again. The course's note at x = 8 goes, and the exact model's note starts at the left edge
    // of the scale, x = 295.
    view.SetExactModel(true);
    recording = Paint();
    EXPECT_EQ(TextAt(recording, 8, 352), nullptr);
    ASSERT_NE(TextAt(recording, 295, 352), nullptr);
    EXPECT_EQ(TextAt(recording, 295, 352)->text,
              "Exact model: Maxwell's M; L1 = L2 = 0.3491 H by Wheeler; k = 0.593");
    EXPECT_EQ(TextAt(recording, 128, 32)->text, "0.83 "); // 200 V / √(100² + (628 · 0.34906)²) Ω
    // V2 = ω · I1 · M with M = k · L: 0.593 · 0.3491 = 0.207 H, and 628 · 0.830 · 0.207 ≈ 107.9 V.
    EXPECT_EQ(TextAt(recording, 776, 137)->text, "107.90");
}

// An arrow step repaints only what moved, and the picture is the one a whole repaint draws: at one and
// two device pixels per pixel, in the course's model (its note under the scale comes and goes with X)
// and in the exact one (its k follows X), the coil going right to the end and back.
TEST_F(ViewTest, AnArrowStepRepaintsWhatMovedAsAWholeRepaintWould) {
    struct Case {
        int width, height;
        qreal ratio;
        bool exact;
    };
    for (const Case& c : {Case{900, 600, 1, false}, Case{1920, 1080, 2, true}, Case{1024, 700, 2, false}}) {
        CMutaviView stepped;
        stepped.setDevicePixelRatio(c.ratio);
        stepped.setClientSize(c.width, c.height);
        stepped.SetActivated(1);
        ParameterSettings dialog(stepped.model(), stepped.layout().m_scaleLength);
        dialog.SetPosition(ParameterSettings::Slider::Voltage1, 200);
        dialog.SetPosition(ParameterSettings::Slider::Omega, 628);
        dialog.SetPosition(ParameterSettings::Slider::Radius, 10);
        dialog.SetPosition(ParameterSettings::Slider::Turns, 1000);
        dialog.FollowTrackbars();
        dialog.SelectLength(10);
        stepped.AcceptParameters(dialog);
        stepped.SetExactModel(c.exact);
        // Keeps the image and the size of the recording as the steps left them, then forces a
        // whole repaint and compares. The kept QImage is unaffected by that repaint, because Qt
        // copies shared pixels on write. Equal sizes show that partial repaints do not pile up
        // further calls in the recording.
        const auto sameAsWhole = [&](int step) {
            const QImage image = stepped.image();
            const std::size_t bytes = stepped.drawing().Bytes();
            stepped.invalidate();
            EXPECT_EQ(image, stepped.image()) << c.width << " ratio " << c.ratio << " step " << step;
            EXPECT_EQ(bytes, stepped.drawing().Bytes()) << "the recording is of the whole picture";
        };
        int step = 0;
        // Seven presses go in before each comparison, so several moves are merged into one
        // repaint. The loop ends when the call returns false; the limit of 200 keeps a view that
        // never does so from hanging the test.
        while (stepped.PressRepeatedly(CMutaviView::kVirtualKeyRight, 7) && step < 200)
            sameAsWhole(++step);
        // Without this check, a loop that never ran would pass without comparing anything.
        EXPECT_GT(stepped.layout().m_coilShift, 0);
        // The way back is compared after every single step, so the small moves are covered as well
        // as the merged ones.
        for (int i = 0; i < 9; ++i) {
            stepped.OnKeyDown(CMutaviView::kVirtualKeyLeft);
            sameAsWhole(++step);
        }
    }
}

// Arrow presses each move the coil at once; the bench shows the moves at most once a frame: the first
// press of a burst at once, the others together at the frame's end, as a whole repaint would draw them.
TEST_F(ViewTest, FastArrowPressesEachMoveTheCoilAndAreShownOnceAFrame) {
    Unlock();
    // Reading 3 is X. Its text is copied before the burst, to be compared with what is shown
    // afterwards.
    const QString startX = view.readings().Find(3)->value;
    QElapsedTimer burst;
    burst.start();
    for (int i = 0; i < 10; ++i) {
        // All presses but the first carry the auto-repeat flag, as when a key is held down.
        // sendEvent delivers them directly, so the test does not run the event loop between them.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), i > 0);
        QCoreApplication::sendEvent(&view, &press);
        EXPECT_TRUE(press.isAccepted());
    }
    EXPECT_EQ(view.layout().m_coilShift, 100);
    // On a slow machine the burst may outlast a frame, and a later press may then rightly be shown
    // already. The check that the end position is still waiting is therefore made only when the
    // burst fitted into one frame.
    const bool withinTheFrame = burst.elapsed() < FrameThrottle::kFrame;
    if (withinTheFrame) { // the first press shown, the others waiting for the frame's end
        EXPECT_NE(view.readings().Find(3)->value, "10.09");
    }
    // The first press must be visible without any event processing: X has already left 4.29, and
    // one step alone would give 84 · 20 / 345 = 4.87.
    EXPECT_NE(view.readings().Find(3)->value, startX);
    // Lets the event loop run until the delayed repaint has shown the final X. Each wait is
    // limited to 100 ms so that the 30-second deadline is looked at even when no event arrives.
    for (QDeadlineTimer deadline(30000); view.readings().Find(3)->value != "10.09" && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    EXPECT_EQ(view.readings().Find(3)->value, "10.09"); // X, as RightStepsToTheEndAndBackUpdateXAndV2 pins it
    // The image produced by the delayed repaint is kept, then compared with a whole repaint of the
    // same state.
    const QImage stepped = view.image();
    view.invalidate();
    EXPECT_EQ(stepped, view.image());
}
