// The application shell on the offscreen platform: frame, menu, commands, document, About box.
#include "AboutDlg.h"

#include "MainFrm.h"
#include "Mutavi.h"
#include "MutaviCommands.h"
#include "MutaviDoc.h"
#include "MutaviView.h"
#include <DialogChecks.h>

#include "RecentFileList.h"
#include "StandardCommands.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs a real application object through its frame, as a user would through the menus, and reads
// the result back from the frame, the view, the model and the document. Every ShellTest case gets
// its own CMutaviApp, and SetUp must initialise it before frame() or view() is used, since both
// dereference pointers the app hands out. Commands go in through ExecuteCommand or a QAction, and
// lambdas stand in for the file and error prompts, so a test can answer or capture them. The About
// box is checked separately, without the fixture.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app.InitInstance()); }
    void TearDown() override { app.frame()->hide(); }

    CMainFrame& frame() { return *app.frame(); }
    CMutaviView& view() { return *app.view(); }

    CMutaviApp app;
};

// Separators become "-", so comparing the returned list checks the grouping and the order of a
// menu as well as its captions. A shortcut is expected after a tab, as in "&New\tCtrl+N".
QStringList Texts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : MainFrame::ShownText(action));
    return texts;
}

} // namespace

TEST_F(ShellTest, FixedFrameOverTheScreenTitledMutavi) {
    EXPECT_EQ(frame().windowTitle(), "Mutavi");
    // Equal minimum and maximum sizes are what fix the frame: no other size is left to resize to.
    EXPECT_EQ(frame().minimumSize(), frame().maximumSize());
    EXPECT_EQ(frame().pos(), QPoint(0, 0));
    // The frame with its title bar and border covers the screen.
    EXPECT_EQ(frame().frameGeometry().size(), QGuiApplication::primaryScreen()->geometry().size());
    const Qt::WindowFlags flags = frame().windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(frame().toolBar(), nullptr);
    // A new document must leave the bare title; no document name is added to it.
    frame().ExecuteCommand(StandardCommand::FileNew);
    EXPECT_EQ(frame().windowTitle(), "Mutavi");
}

TEST_F(ShellTest, MenuWithEveryItem) {
    const QList<QMenu*> popups = frame().popups();
    // Fatal on purpose: the loop and the checks below index popups 0 to 4 and would run out of
    // range on a shorter list.
    ASSERT_EQ(popups.size(), 5);
    const QStringList titles = {"&File", "&Edit", "&View", "&Help", "&Parameters"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(popups[i]->title(), titles[i]);
    EXPECT_EQ(Texts(popups[0]), (QStringList{"&Start", "&New\tCtrl+N", "&Open...\tCtrl+O", "Sa&ve\tCtrl+S",
                                             "Save &As...", "Export journal (&CSV)...",
                                             "Export journal (X&LSX)...", "Export journal (P&DF)...",
                                             "&Print...\tCtrl+P", "-", "Recent File", "-", "E&xit"}));
    EXPECT_EQ(Texts(popups[1]),
              (QStringList{"&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+C",
                           "&Paste\tCtrl+V", "-", "&Delete Row\tDel", "C&lear Journal"}));
    EXPECT_EQ(Texts(popups[2]),
              (QStringList{"&Toolbar", "&Status Bar", "&Image", "Sc&heme", "&GraphsAndFormulas",
                           "&Close_All_Images", "-", "&Journal", "-", "&Exact model"}));
    EXPECT_EQ(Texts(popups[3]), (QStringList{"&Guide\tF1", "&About Mutavi..."}));
    EXPECT_EQ(Texts(popups[4]), QStringList{"&SetPatameters"});
    // No menu is really opened here, so the signal a popup sends before it shows is sent by hand,
    // and the enabled states are read only after it.
    emit popups[1]->aboutToShow();
    // Cut and Paste have nothing to work on; Copy serves the journal, Undo and Redo its steps (none yet).
    for (int id : {StandardCommand::EditCut, StandardCommand::EditPaste, MutaviCommands::ViewToolbar,
                   MutaviCommands::ViewStatusBar, StandardCommand::EditUndo, StandardCommand::EditRedo})
        EXPECT_FALSE(frame().actionFor(id)->isEnabled()) << id;
    for (int id : {MutaviCommands::Start, MutaviCommands::Image, MutaviCommands::Scheme,
                   MutaviCommands::GraphsAndFormulas, MutaviCommands::CloseAllImages,
                   MutaviCommands::SetParameters, StandardCommand::AppAbout, StandardCommand::HelpGuide,
                   StandardCommand::FileNew, StandardCommand::EditCopy, MutaviCommands::DeleteRow,
                   MutaviCommands::ClearJournal, MutaviCommands::ViewJournal, MutaviCommands::ExportCsv,
                   MutaviCommands::ExportXlsx, MutaviCommands::ExportPdf, MutaviCommands::Print})
        EXPECT_TRUE(frame().actionFor(id)->isEnabled()) << id;
    EXPECT_EQ(app.recentFiles().maxEntries(), 4);
    EXPECT_EQ(MutaviCommands::Accelerators().size(), 18u);
}

// The four flags exclude one another: each picture command sets its own and clears the rest, and
// closing the images brings back the bench. The view is never activated here, so the commands have
// to work while it is still locked.
TEST_F(ShellTest, PictureCommandsSetOneFlag) {
    struct Case {
        int id;
        int bench, photo, scheme, formulas;
    };
    for (const Case& c : {Case{MutaviCommands::Image, 0, 1, 0, 0}, Case{MutaviCommands::Scheme, 0, 0, 1, 0},
                          Case{MutaviCommands::GraphsAndFormulas, 0, 0, 0, 1},
                          Case{MutaviCommands::CloseAllImages, 1, 0, 0, 0}}) {
        EXPECT_TRUE(frame().ExecuteCommand(c.id));
        EXPECT_EQ(view().m_showBench, c.bench) << c.id;
        EXPECT_EQ(view().m_showPhoto, c.photo) << c.id;
        EXPECT_EQ(view().m_showScheme, c.scheme) << c.id;
        EXPECT_EQ(view().m_showFormulas, c.formulas) << c.id;
    }
}

TEST_F(ShellTest, NewSaveAndOpenKeepTheViewsState) {
    // Puts a value other than the default into four places: activation, coil shift, model and
    // display flag. The arrow key has to come before the Scheme command, because the view refuses
    // arrows while a picture is shown.
    view().SetActivated(1);
    view().OnKeyDown(CMutaviView::kVirtualKeyRight);
    view().model().m_voltage1 = 100;
    frame().ExecuteCommand(MutaviCommands::Scheme);

    QTemporaryDir dir;
    const QString path = dir.filePath("study.mtv");
    {
        // The bytes are no journal, so finding "{" at the start later proves that saving replaced
        // the content. The inner scope closes the file, and so flushes it, before the save touches
        // the same path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("something");
    }
    QString filter;
    // Both prompts capture locals of this test by reference, so the commands that ask for a path
    // have to run before the body ends.
    frame().prompts().askSavePath = [&](const QString&, const QString& offered) {
        filter = offered;
        return path;
    };
    frame().prompts().askOpenPath = [&](const QString&) { return path; };
    EXPECT_TRUE(frame().OnFileSaveAs());
    EXPECT_EQ(filter, "Mutavi journal (*.mtv);;All files (*)");
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("{")); // an empty journal now, not the earlier bytes
    frame().ExecuteCommand(StandardCommand::FileNew);
    frame().ExecuteCommand(StandardCommand::FileOpen);
    // value(0) yields an empty string when the list is empty, so a missing entry fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(app.recentFiles().entries().value(0), QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(view().m_activated, 1);
    // One press of the right arrow moves the coil by 10, and neither New nor Open may reset that.
    EXPECT_EQ(view().layout().m_coilShift, 10);
    EXPECT_EQ(view().model().m_voltage1, 100);
    EXPECT_EQ(view().m_showScheme, 1);
    EXPECT_FALSE(app.document().IsModified());
}

TEST_F(ShellTest, OpeningAMissingFileIsRefused) {
    QString shown;
    // The replaced prompt collects the message, so the test can check that the refusal names the
    // file and is not just a false return.
    frame().prompts().showError = [&](const QString& text) { shown = text; };
    EXPECT_FALSE(frame().OpenDocumentFile("/nonexistent/folder/x.muta"));
    EXPECT_TRUE(shown.contains("x.muta"));
}

TEST(AboutBox, Template) {
    const DialogTemplate& about = CAboutDlg::Resource();
    EXPECT_EQ(about.id, 100);
    EXPECT_STREQ(about.caption, "About Mutavi");
    EXPECT_EQ(about.width, 235);
    EXPECT_EQ(about.height, 55);
    CAboutDlg dialog;
    // The dialog is built from its template here, before its title and OK button are looked up.
    dialog.Initialize();
    EXPECT_EQ(dialog.windowTitle(), "About Mutavi");
    ASSERT_NE(dialog.GetDlgItem(IDOK), nullptr);
    ExpectSoundDialog(dialog);
}

// View → Exact model: a check item, off at first; on, the caption says so, V2 reads Maxwell's M and the
// next start finds it on.
TEST_F(ShellTest, ExactModelSwitchIsACheckItemKeptInTheSettings) {
    QAction* item = frame().actionFor(MutaviCommands::ExactModel);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(view().model().m_exact);
    // The same distance serves both models, so k² stays the same and a different m_f can only come
    // from the other function.
    view().model().m_distance = 4.29;
    view().model().ComputeU2();
    const double courseF = view().model().m_f;

    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(frame().windowTitle(), QString::fromUtf8("Mutavi — exact model"));
    EXPECT_TRUE(view().model().m_exact);
    // m_f is computed again after the switch, before it is compared. Exact equality of doubles is
    // fair here, because the expected value comes from the same function with the same m_k2.
    view().model().ComputeU2();
    EXPECT_EQ(view().model().m_f, CoilModel::ExactFunction(view().model().m_k2));
    EXPECT_NE(view().model().m_f, courseF);
    {
        // The second application starts while the first is still running, so the choice has to be
        // stored at the moment of the switch and not when the program exits.
        CMutaviApp next;
        ASSERT_TRUE(next.InitInstance());
        EXPECT_TRUE(next.frame()->actionFor(MutaviCommands::ExactModel)->isChecked());
        EXPECT_TRUE(next.view()->model().m_exact);
        EXPECT_EQ(next.frame()->windowTitle(), QString::fromUtf8("Mutavi — exact model"));
        next.frame()->hide();
    }
    // Switching back checks the way off and also stores the setting as off again. Left on, it
    // could carry over to a later start, and this test itself expects to begin with it off.
    EXPECT_TRUE(frame().ExecuteCommand(MutaviCommands::ExactModel));
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(view().model().m_exact);
    EXPECT_EQ(frame().windowTitle(), "Mutavi");
}
