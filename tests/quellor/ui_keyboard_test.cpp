// Probing and marking from the keyboard against the mouse at the same pixel: two views of equal
// studies, one driven by the mouse handlers, the other by key presses, must end in the same study, the
// same undo steps and the same picture; the keyboard's cross is drawn over the picture, not into it.
#include "QuellorDoc.h"
#include "QuellorView.h"
#include "StudyHistory.h"

#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// A study, its history and its view of 1000 × 700: plot square (150, 0, 850, 700), centre (500, 350).
struct Bench {
    Bench() {
        doc.OnNewDocument();
        view.m_history = &history;
        view.m_showMessage = [this](const QString& text) { messages.append(text); };
        view.setClientSize(1000, 700);
        view.OnStartWork();
    }
    void Keys(const std::vector<Press>& presses) {
        for (const Press& p : presses)
            QTest::keyClick(&view, p.key, p.modifiers);
    }
    CQuellorDoc doc;
    StudyHistory history{doc};
    CQuellorView view{doc};
    QStringList messages;
};

void ExpectSameStudy(const CQuellorDoc& a, const CQuellorDoc& b) {
    EXPECT_EQ(a.m_cursorX, b.m_cursorX);
    EXPECT_EQ(a.m_cursorY, b.m_cursorY);
    EXPECT_EQ(a.m_cursorPixelX, b.m_cursorPixelX);
    EXPECT_EQ(a.m_cursorPixelY, b.m_cursorPixelY);
    ASSERT_EQ(a.m_markCount, b.m_markCount);
    for (int i = 1; i <= a.m_markCount; ++i) {
        EXPECT_EQ(a.m_markX[i], b.m_markX[i]) << i;
        EXPECT_EQ(a.m_markY[i], b.m_markY[i]) << i;
        EXPECT_EQ(a.m_markPotential[i], b.m_markPotential[i]) << i;
    }
    EXPECT_EQ(a.m_modified, b.m_modified);
}

const Point kCentre{500, 350};

TEST(KeyboardProbe, ArrowsProbeAsTheMouseAtTheSamePixel) {
    const struct {
        std::vector<Press> presses;
        Point pixel;
    } cases[] = {
        {{{Qt::Key_Right}}, {501, 350}},
        {{{Qt::Key_Up}, {Qt::Key_Up}, {Qt::Key_Left}}, {499, 348}},
        {{{Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Left}}, {509, 360}},
        // Held against the edges: the probe stays on the plot square's last pixels.
        {std::vector<Press>(40, {Qt::Key_Left, Qt::ShiftModifier}), {150, 350}},
        {std::vector<Press>(40, {Qt::Key_Down, Qt::ShiftModifier}), {500, 699}},
        {std::vector<Press>(40, {Qt::Key_Right, Qt::ShiftModifier}), {849, 350}},
        {std::vector<Press>(40, {Qt::Key_Up, Qt::ShiftModifier}), {500, 0}},
    };
    for (const auto& c : cases) {
        Bench mouse, keys;
        mouse.view.simulateMouseMove(c.pixel);
        keys.Keys(c.presses);
        const std::string at = std::to_string(c.pixel.x) + "," + std::to_string(c.pixel.y);
        EXPECT_EQ(keys.view.KeyboardProbe(), c.pixel) << at;
        ExpectSameStudy(mouse.doc, keys.doc);
        EXPECT_EQ(mouse.view.image(), keys.view.image()) << at; // the panel's texts and everything else
        EXPECT_TRUE(keys.view.CrossShown());
        EXPECT_NE(keys.view.shownImage(), keys.view.image()) << at;
        EXPECT_EQ(mouse.view.shownImage(), mouse.view.image()) << at;
    }
}

TEST(KeyboardProbe, SpaceAndEnterMarkAsAClickAtTheSamePixel) {
    Bench mouse, keys;
    const Point first{510, 340};
    const Point second{512, 340};
    mouse.view.simulateMouseMove(first);
    mouse.view.simulateLButtonDown(first);
    mouse.view.simulateMouseMove(second);
    mouse.view.simulateLButtonDown(second);
    keys.Keys({{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Up, Qt::ShiftModifier}, {Qt::Key_Space}});
    keys.Keys({{Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Return}});
    ExpectSameStudy(mouse.doc, keys.doc);
    ASSERT_EQ(keys.doc.m_markCount, 2);
    EXPECT_EQ(mouse.view.image(), keys.view.image());
    ASSERT_EQ(mouse.history.stack().count(), keys.history.stack().count());
    for (int i = 0; i < mouse.history.stack().count(); ++i)
        EXPECT_EQ(mouse.history.stack().text(i), keys.history.stack().text(i));
    // Undone alike, too.
    mouse.history.stack().undo();
    keys.history.stack().undo();
    ExpectSameStudy(mouse.doc, keys.doc);
    EXPECT_EQ(mouse.view.image(), keys.view.image());
}

// The keypad's Enter marks too; so does every fifth mark's potential label, as a click writes it.
TEST(KeyboardProbe, FifthMarkIsLabelledAsByTheMouse) {
    Bench mouse, keys;
    for (int i = 1; i <= 5; ++i) {
        const Point p{kCentre.x + 10 * i, kCentre.y};
        mouse.view.simulateMouseMove(p);
        mouse.view.simulateLButtonDown(p);
        keys.Keys({{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Enter, Qt::KeypadModifier}});
    }
    ExpectSameStudy(mouse.doc, keys.doc);
    EXPECT_EQ(mouse.view.image(), keys.view.image());
}

TEST(KeyboardProbe, TheCrossFollowsTheMouseAndLeavesThePictureAlone) {
    Bench b;
    b.Keys({{Qt::Key_Right}});
    ASSERT_TRUE(b.view.CrossShown());
    // The cross is black on the white field around the probed pixel and nowhere else.
    const QImage shown = b.view.shownImage();
    EXPECT_EQ(shown.pixelColor(501 + 5, 350), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(501, 350 - 5), QColor(Qt::black));
    EXPECT_EQ(b.view.image().pixelColor(501 + 5, 350), QColor(Qt::white));
    // A mouse move takes the probe over and hides the cross; the keys go on from the mouse's pixel.
    b.view.simulateMouseMove({300, 200});
    EXPECT_FALSE(b.view.CrossShown());
    EXPECT_EQ(b.view.shownImage(), b.view.image());
    b.Keys({{Qt::Key_Down}});
    EXPECT_EQ(b.view.KeyboardProbe(), (Point{300, 201}));
    EXPECT_TRUE(b.view.CrossShown());
    // A repaint keeps the cross over the fresh picture.
    b.view.OnRestorePicture();
    EXPECT_NE(b.view.shownImage(), b.view.image());
}

TEST(KeyboardProbe, TitlePictureTakesNoKeys) {
    CQuellorDoc doc;
    doc.OnNewDocument();
    CQuellorView view(doc);
    view.setClientSize(1000, 700);
    const float cursorX = doc.m_cursorX;
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Space, Qt::Key_Return}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &press);
        EXPECT_FALSE(press.isAccepted()) << key;
    }
    EXPECT_EQ(doc.m_markCount, 0);
    EXPECT_EQ(doc.m_cursorX, cursorX);
    EXPECT_FALSE(view.CrossShown());
}

} // namespace
