// Quellor's shell from the keyboard: the menus' mnemonics, Escape on every dialog, the report window
// and a message box, and F1's guide.
#include "Dialog.h"
#include "GuideDialog.h"
#include "LayoutMnemonics.h"
#include "MainFrm.h"
#include "MenuChecks.h"
#include "MessageBox.h"
#include "Quellor.h"
#include "QuellorCommands.h"
#include "QuellorView.h"
#include "StandardCommands.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

class KeyboardShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        QCoreApplication::setOrganizationName("Local AppWizard-Generated Applications");
        QCoreApplication::setApplicationName("Quellor");
        QSettings().clear();
        app.CreateFrame();
        frame().show();
        frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    }
    void TearDown() override { frame().hide(); }
    CMainFrame& frame() { return *app.frame(); }

    // Escape on the next modal window that is not a template dialog; false if none came up.
    static void EscapeTheNextModalWindow(bool& closed) {
        QTimer::singleShot(0, [&closed] {
            if (QWidget* window = QApplication::activeModalWidget()) {
                QTest::keyClick(window, Qt::Key_Escape);
                closed = true;
            }
        });
    }

    CQuellorApp app;
};

TEST(QuellorMenus, EveryTitleAndItemHasAMnemonicOfItsOwn) {
    ExpectUniqueMnemonics(QuellorCommands::Menu(), "Quellor");
}

// The check itself: a missing and a shared mnemonic are both caught.
TEST(QuellorMenus, TheMnemonicCheckCatchesMissingAndSharedOnes) {
    EXPECT_EQ(Mnemonic(QStringLiteral("Sa&ve\tCtrl+S")), QChar('v'));
    EXPECT_EQ(Mnemonic(QStringLiteral("A && B &c")), QChar('c'));
    EXPECT_TRUE(Mnemonic(QStringLiteral("Выход\tAlt+&X")).isNull()); // the shortcut part is not shown
    EXPECT_NONFATAL_FAILURE(
        ExpectUniqueMnemonics({{QStringLiteral("&Файл"), {{1, QStringLiteral("Выход")}}}}, "m"),
        "no mnemonic");
    EXPECT_NONFATAL_FAILURE(
        ExpectUniqueMnemonics(
            {{QStringLiteral("&Файл"), {{1, QStringLiteral("&Сохранить")}, {2, QStringLiteral("&сброс")}}}},
            "m"),
        "share the mnemonic");
}

TEST_F(KeyboardShellTest, ShortcutsOfTheToolbarCommands) {
    CQuellorView& view = *app.view();
    EXPECT_EQ(QApplication::focusWidget(), &view); // the arrows, Space and Enter reach the view
    QTest::keyClick(&frame(), Qt::Key_F5);
    ASSERT_EQ(view.m_workMode, 1);
    const Point centre = view.KeyboardProbe();
    for (int dx : {0, 2, 4})
        view.simulateLButtonDown({centre.x + dx, centre.y});
    ASSERT_EQ(view.GetDocument()->m_markCount, 3);
    QTest::keyClick(&frame(), Qt::Key_Delete);
    EXPECT_EQ(view.GetDocument()->m_markCount, 2);
    QTest::keyClick(&frame(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(view.GetDocument()->m_markCount, 0);
}

// Escape ends every template dialog as Cancel does, and closes the report window and a message box.
TEST_F(KeyboardShellTest, EscapeClosesEveryDialogAndWindow) {
    namespace Q = QuellorCommands;
    const std::pair<int, int> dialogs[] = {{Q::LineParameters, 130},        {Q::WorkFieldSize, 131},
                                           {Q::SetPotentials, 132},         {Q::LinePotentialValues, 133},
                                           {Q::CoefficientTable, 134},      {Q::FieldAndLineParameters, 136},
                                           {StandardCommand::AppAbout, 100}};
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
    bool reportClosed = false;
    EscapeTheNextModalWindow(reportClosed);
    frame().ExecuteCommand(Q::LabReport); // returns once the report window has ended
    EXPECT_TRUE(reportClosed);

    bool boxClosed = false;
    EscapeTheNextModalWindow(boxClosed);
    MessageBox::Show(&frame(), QStringLiteral("Можно отметить не более 399 точек."),
                     MessageBox::Icon::Information);
    EXPECT_TRUE(boxClosed);
}

// Each entry dialog opens with the focus on its first field, whatever its tab order puts first (the line
// dialog's OK comes first in it); a read-only one on its first control.
TEST_F(KeyboardShellTest, EachDialogOpensOnItsFirstField) {
    namespace Q = QuellorCommands;
    const std::pair<int, const char*> dialogs[] = {
        {Q::LineParameters, "Первый Провод, X (м)"},
        {Q::WorkFieldSize, "Xmin (м)"},
        {Q::SetPotentials, "Минимальный потенциал"},
        {Q::LinePotentialValues, "OK"}, // the graded potentials, read-only: its first control
    };
    for (const auto& [command, name] : dialogs) {
        QString focused;
        ScopedModalRunner runner([&](Dialog& dialog) {
            QWidget* widget = dialog.focusWidget();
            focused =
                widget ? QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name) : "<none>";
            dialog.EndDialog(IDCANCEL);
        });
        frame().ExecuteCommand(command);
        EXPECT_EQ(focused.toStdString(), name) << command;
    }
}

// The keys under the letters of the other layout: ЙЦУКЕН over QWERTY, both ways, by hand from the
// keyboards' rows; a key of neither layout has none.
TEST(LayoutMnemonicsTest, EachLetterHasTheOneOnTheSameKey) {
    const std::pair<QChar, QChar> pairs[] = {{u'Ф', u'A'}, {u'Ы', u'S'},  {u'Й', u'Q'}, {u'Ъ', u']'},
                                             {u'Ж', u';'}, {u'Э', u'\''}, {u'Б', u','}, {u'Ю', u'.'},
                                             {u'Ё', u'`'}, {u'Я', u'Z'},  {u'Р', u'H'}};
    for (const auto& [cyrillic, latin] : pairs) {
        EXPECT_EQ(LayoutMnemonics::OtherLayoutLetter(cyrillic), latin) << QString(cyrillic).toStdString();
        EXPECT_EQ(LayoutMnemonics::OtherLayoutLetter(latin), cyrillic) << QString(latin).toStdString();
    }
    EXPECT_EQ(LayoutMnemonics::OtherLayoutLetter(u'ф'), u'A');
    EXPECT_EQ(LayoutMnemonics::OtherLayoutLetter(u'a'), u'Ф');
    EXPECT_TRUE(LayoutMnemonics::OtherLayoutLetter(u'5').isNull());
    EXPECT_TRUE(LayoutMnemonics::OtherLayoutLetter(u'/').isNull());
}

// With the Latin layout active, Alt and the key under each Cyrillic mnemonic opens its menu, and the key
// under an item's mnemonic runs the item: Alt+F (А) opens "&Авторы", H (Р) shows "&Руководство".
TEST_F(KeyboardShellTest, CyrillicMnemonicsAnswerToTheLatinKeysAtTheirPlaces) {
    const QList<QMenu*> popups = frame().popups();
    for (QMenu* menu : popups) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(menu->title());
        ASSERT_FALSE(mnemonic.isEmpty()) << menu->title().toStdString();
        const QChar cyrillic(int(mnemonic[0].key()));
        const QChar latin = LayoutMnemonics::OtherLayoutLetter(cyrillic);
        ASSERT_FALSE(latin.isNull()) << menu->title().toStdString();
        QTest::keyClick(&frame(), Qt::Key(latin.unicode()), Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << menu->title().toStdString();
        menu->hide();
        QTest::qWait(1);
    }
    const auto found = std::find_if(popups.begin(), popups.end(), [](const QMenu* m) {
        return m->title() == QString::fromUtf8("&Авторы  ");
    });
    ASSERT_NE(found, popups.end());
    QMenu* help = *found;
    QTest::keyClick(&frame(), Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([help] { return help->isVisible(); }));
    QTest::keyClick(help, Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([this] { return frame().guide() && frame().guide()->isVisible(); }));
    frame().guide()->hide();
}

TEST_F(KeyboardShellTest, F1ShowsTheGuideAndEscapeHidesIt) {
    EXPECT_EQ(frame().guide(), nullptr);
    QTest::keyClick(&frame(), Qt::Key_F1);
    GuideDialog* guide = frame().guide();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    const QString text = guide->browser()->toPlainText();
    for (const char* words : {"Начать работу", "DELTA", "40", "30", "10", "Ctrl+Z", "Ctrl+R", "F5", "Del",
                              "Пробел", ".qlr", "CSV", "SVG", "PDF", "восстановления"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
    ASSERT_TRUE(QTest::qWaitForWindowActive(guide));
    QTest::keyClick(guide, Qt::Key_Escape);
    EXPECT_FALSE(guide->isVisible());
    // F1 again brings the same guide back.
    frame().ExecuteCommand(StandardCommand::HelpGuide);
    EXPECT_EQ(frame().guide(), guide);
    EXPECT_TRUE(guide->isVisible());
}

TEST(QuellorGuide, OnePageForEachLanguageRussianByDefault) {
    const std::pair<const char*, const char*> cases[] = {{"ru", ":/quellor/res/guide_ru.html"},
                                                         {"en", ":/quellor/res/guide_en.html"},
                                                         {"en_GB", ":/quellor/res/guide_en.html"},
                                                         {"C", ":/quellor/res/guide_ru.html"},
                                                         {"de", ":/quellor/res/guide_ru.html"}};
    for (const auto& [language, resource] : cases) {
        EXPECT_EQ(QuellorCommands::GuideResource(QString::fromLatin1(language)),
                  QString::fromLatin1(resource));
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(resource))) << resource;
    }
}

} // namespace
