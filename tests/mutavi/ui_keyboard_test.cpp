// The keyboard on Mutavi: Home, End, Page Up and Page Down against the arrow presses they stand for,
// the menus' mnemonics (Alt+F, S starts the quiz), Escape on every dialog and window, F1's guide.
#include "Dialog.h"
#include "GuideDialog.h"
#include "JournalController.h"
#include "JournalWindow.h"
#include "MainFrm.h"
#include "MenuChecks.h"
#include "MessageBox.h"
#include "Mutavi.h"
#include "MutaviCommands.h"
#include "MutaviView.h"
#include "StandardCommands.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// An unlocked bench of 900 × 600, its coil moved by `steps` Right presses.
struct Bench {
    explicit Bench(int steps) {
        view.setClientSize(900, 600);
        view.SetActivated(1);
        for (int i = 0; i < steps; ++i)
            view.OnKeyDown(CMutaviView::kVirtualKeyRight);
    }
    // Presses of one arrow until the coil stops, at most `limit`.
    void Arrows(unsigned arrow, int limit) {
        for (int i = 0; i < limit; ++i) {
            const int shift = view.layout().m_coilShift;
            view.OnKeyDown(arrow);
            if (view.layout().m_coilShift == shift)
                break;
        }
    }
    CMutaviView view;
};

TEST(BenchKeys, HomeEndAndPageKeysAreTheirArrowPresses) {
    constexpr unsigned kLeft = CMutaviView::kVirtualKeyLeft;
    constexpr unsigned kRight = CMutaviView::kVirtualKeyRight;
    constexpr int kAll = 1000;
    MessageBoxLog messages; // the model's message, should a place ask for it
    const struct {
        int startSteps;
        Qt::Key key;
        unsigned arrow;
        int presses;
    } cases[] = {
        {0, Qt::Key_End, kRight, kAll},     {3, Qt::Key_End, kRight, kAll},
        {kAll, Qt::Key_Home, kLeft, kAll},  {7, Qt::Key_Home, kLeft, kAll},
        {0, Qt::Key_PageUp, kRight, 10},    {4, Qt::Key_PageUp, kRight, 10},
        {kAll, Qt::Key_PageUp, kRight, 10}, {kAll, Qt::Key_PageDown, kLeft, 10},
        {12, Qt::Key_PageDown, kLeft, 10},  {3, Qt::Key_PageDown, kLeft, 10},
        {0, Qt::Key_Home, kLeft, kAll},
    };
    for (const auto& c : cases) {
        Bench keys(c.startSteps), arrows(c.startSteps);
        QTest::keyClick(&keys.view, c.key);
        arrows.Arrows(c.arrow, c.presses);
        const std::string what =
            QTest::toString(c.key) + std::string(" after ") + std::to_string(c.startSteps);
        EXPECT_EQ(keys.view.layout().m_coilShift, arrows.view.layout().m_coilShift) << what;
        EXPECT_EQ(keys.view.model().m_distance, arrows.view.model().m_distance) << what;
        EXPECT_EQ(keys.view.model().m_voltage2, arrows.view.model().m_voltage2) << what;
        EXPECT_EQ(keys.view.image(), arrows.view.image()) << what; // the readings on the bench included
    }
    // The whole travel is many steps, a page ten.
    Bench end(0);
    QTest::keyClick(&end.view, Qt::Key_End);
    EXPECT_GT(end.view.layout().m_coilShift, 200);
    Bench page(0);
    QTest::keyClick(&page.view, Qt::Key_PageUp);
    EXPECT_EQ(page.view.layout().m_coilShift, 100);
}

TEST(BenchKeys, LockedBenchTakesNoPageKeys) {
    MessageBoxLog messages;
    CMutaviView view;
    view.setClientSize(900, 600);
    for (Qt::Key key : {Qt::Key_End, Qt::Key_PageUp}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &press);
        EXPECT_FALSE(press.isAccepted()) << key;
    }
    EXPECT_EQ(view.layout().m_coilShift, 0);
}

TEST(MutaviMenus, EveryTitleAndItemHasAMnemonicOfItsOwn) {
    ExpectUniqueMnemonics(MutaviCommands::Menu(), "Mutavi");
}

class KeyboardShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.InitInstance());
        frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    }
    void TearDown() override { app.frame()->hide(); }
    CMainFrame& frame() { return *app.frame(); }
    CMutaviApp app;
};

TEST_F(KeyboardShellTest, AltFThenSOpensTheQuiz) {
    int opened = 0;
    ScopedModalRunner runner([&opened](Dialog& dialog) {
        opened = dialog.Template().id;
        dialog.ClickButton(IDCANCEL);
    });
    QTest::keyClick(&frame(), Qt::Key_F, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, frame().popups()[0]);
    QTest::keyClick(menu, Qt::Key_S);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, 138);
}

// Escape ends every dialog as Cancel does, and closes the journal, the guide and a message box.
TEST_F(KeyboardShellTest, EscapeClosesEveryDialogAndWindow) {
    app.view()->SetActivated(1); // the parameter dialog needs the bench unlocked
    const std::pair<int, int> dialogs[] = {
        {MutaviCommands::Start, 138}, {MutaviCommands::SetParameters, 147}, {StandardCommand::AppAbout, 100}};
    for (const auto& [command, id] : dialogs) {
        int opened = 0;
        bool ended = false;
        ScopedModalRunner runner([&](Dialog& dialog) {
            opened = dialog.Template().id;
            QTest::keyClick(&dialog, Qt::Key_Escape);
            ended = dialog.IsEnded() && dialog.Result() == IDCANCEL;
        });
        frame().ExecuteCommand(command);
        EXPECT_EQ(opened, id) << command;
        EXPECT_TRUE(ended) << command;
    }

    // Escape in the journal beside the bench puts it away and gives the keys back to the bench.
    frame().ExecuteCommand(MutaviCommands::ViewJournal);
    JournalWindow& journal = frame().journal().window();
    ASSERT_TRUE(journal.isVisible());
    journal.table()->setFocus();
    QTest::keyClick(journal.table(), Qt::Key_Escape);
    EXPECT_FALSE(journal.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), frame().view());

    bool boxClosed = false;
    QTimer::singleShot(0, [&boxClosed] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            QTest::keyClick(box, Qt::Key_Escape);
            boxClosed = true;
        }
    });
    MessageBox::Show(&frame(), QStringLiteral("You should change the parameters"), MessageBox::Icon::Warning);
    EXPECT_TRUE(boxClosed);
}

// Each entry dialog opens, as shown after its data exchange, with the focus on its first field: the
// quiz on its first answer button, the parameters on the first trackbar (their edits only show the
// values), the print preview on the student's name.
TEST_F(KeyboardShellTest, EachEntryDialogOpensOnItsFirstField) {
    app.view()->SetActivated(1); // the parameter dialog needs the bench unlocked
    const auto focusedName = [](QWidget* window) {
        QWidget* widget = window->focusWidget();
        return widget ? QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString()
                      : std::string("<none>");
    };
    const std::pair<int, const char*> dialogs[] = {{MutaviCommands::Start, "Variants of answer, 1"},
                                                   {MutaviCommands::SetParameters, "U1 (V), slider"}};
    for (const auto& [command, name] : dialogs) {
        std::string focused;
        ScopedModalRunner runner([&](Dialog& dialog) {
            focused = focusedName(&dialog);
            dialog.EndDialog(IDCANCEL);
        });
        frame().ExecuteCommand(command);
        EXPECT_EQ(focused, name) << command;
    }
    std::string focused;
    QTimer::singleShot(0, [&] {
        if (QWidget* preview = QApplication::activeModalWidget()) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(preview));
            focused = focusedName(preview);
            QTest::keyClick(preview, Qt::Key_Escape);
        }
    });
    frame().ExecuteCommand(MutaviCommands::Print);
    EXPECT_EQ(focused, "Student");
}

TEST_F(KeyboardShellTest, F1ShowsTheGuideAndEscapeHidesIt) {
    EXPECT_EQ(frame().guide(), nullptr);
    QTest::keyClick(&frame(), Qt::Key_F1);
    GuideDialog* guide = frame().guide();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    const QString text = guide->browser()->toPlainText();
    for (const char* words : {"mutual inductance", "Home, End", "Page Up", ".mtv", "CSV", "PDF", "Alt+F, S"})
        EXPECT_TRUE(text.contains(QLatin1String(words))) << words;
    ASSERT_TRUE(QTest::qWaitForWindowActive(guide));
    QTest::keyClick(guide, Qt::Key_Escape);
    EXPECT_FALSE(guide->isVisible());
}

TEST(MutaviGuide, OnePageForEachLanguageEnglishByDefault) {
    const std::pair<const char*, const char*> cases[] = {{"en", ":/mutavi/guide_en.html"},
                                                         {"ru", ":/mutavi/guide_ru.html"},
                                                         {"ru_RU", ":/mutavi/guide_ru.html"},
                                                         {"C", ":/mutavi/guide_en.html"},
                                                         {"de", ":/mutavi/guide_en.html"}};
    for (const auto& [language, resource] : cases) {
        EXPECT_EQ(MutaviCommands::GuideResource(QString::fromLatin1(language)),
                  QString::fromLatin1(resource));
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(resource))) << resource;
    }
}

} // namespace
