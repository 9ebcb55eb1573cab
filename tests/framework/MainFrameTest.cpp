// The single-document frame on a stand-in document: command tables, the file commands with the save
// prompt, dropping a file, the recent-file list, the caption, and the suffix of the save dialog's chosen
// type.
#include "MainFrame.h"
#include "CanvasView.h"
#include "CommandTable.h"
#include "Document.h"
#include "DocumentTemplate.h"
#include "MenuTitleAccessible.h"
#include "RecentFileList.h"
#include "StandardCommands.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Records what the frame asks of it, so a test can read the outcome from plain fields. An empty
// string returned from opening or saving means success, and other text is the error that ends up
// in showError. It has to stay assignable, since tests reset it with document = FakeDocument()
// while the frame goes on using the same object.
class FakeDocument : public Document {
public:
    bool OnNewDocument() override {
        ++news;
        content = "new";
        return true;
    }
    // A path ending in .bad is refused before content is touched, so a failed open leaves the
    // previous content in place for the tests to compare.
    QString OnOpenDocument(const QString& path) override {
        if (path.endsWith(".bad"))
            return path + ": not a study";
        content = path;
        return {};
    }
    // Nothing is written to disk. A refused save returns before the append, so the size of saved
    // counts the successful saves.
    QString OnSaveDocument(const QString& path) override {
        if (failSaving)
            return path + ": cannot write";
        saved.append(path);
        return {};
    }
    bool IsModified() const override { return modified; }
    void SetModifiedFlag(bool value) override { modified = value; }

    int news = 0;
    QString content;
    QStringList saved;
    bool modified = false;
    bool failSaving = false;
};

// Gives the frame a view to hold without any drawing of its own.
class BlankView : public CanvasView {
protected:
    void OnDraw(Canvas&) override {}
};

class FrameTest : public ::testing::Test {
protected:
    // The order matters: the names come before the first QSettings, the frame before the binding,
    // and the prompts are replaced before a test can run a command that would open a modal dialog.
    void SetUp() override {
        QCoreApplication::setOrganizationName("Local AppWizard-Generated Applications");
        QCoreApplication::setApplicationName("Frame test");
        // A default QSettings takes its store from the two names above. Clearing it keeps recent
        // files stored by one test out of the next.
        QSettings().clear();
        FrameSettings settings;
        settings.docTemplate =
            DocumentTemplate::FromString("Prog\n\nDoc\nDoc Files (*.doc)\n.doc\nProg.Document\nDoc");
        // Identifier 0 with an empty text shows up as a separator. Of the two tool commands, 100
        // gets a handler below and 101 stays without one, which gives the tests one enabled and
        // one grey item.
        settings.menu = {{"&File",
                          {{StandardCommand::FileNew, "&New"},
                           {0, {}},
                           {StandardCommand::FileMruFirst, {}},
                           {0, {}},
                           {StandardCommand::AppExit, "E&xit"}}},
                         {"&Tools", {{100, "Bound"}, {101, "Unbound"}}}};
        frame = std::make_unique<MainFrame>(settings, document, new BlankView, recent);
        frame->commands().Bind(100, [this] { ++toolRuns; });
        // The handler was bound after the frame had been built, so the enabled states are brought
        // up to date here.
        frame->updateCommandStates();
        FramePrompts& prompts = frame->prompts();
        // The lambda reads answer when the question is asked, so a test can change it at any time
        // before the command.
        prompts.askSave = [this](const QString& text) {
            questions.append(text);
            return answer;
        };
        // The directory is put before the suggested name: Untitled.doc becomes /tmp/Untitled.doc.
        prompts.askSavePath = [](const QString& suggested, const QString&) { return "/tmp/" + suggested; };
        prompts.askOpenPath = [](const QString&) { return QString("/data/opened.doc"); };
        prompts.showError = [this](const QString& text) { errors.append(text); };
    }

    // Qt's windowTitle() returns the text with its [*] placeholder still in it. This puts in what
    // a user would see: a star while the window is modified, nothing otherwise.
    QString Caption() const {
        QString caption = frame->windowTitle();
        return caption.replace("[*]", frame->isWindowModified() ? "*" : "");
    }

    // The document and the recent list are declared before the frame that works on them, so they
    // are destroyed after it.
    FakeDocument document;
    // Room for four entries, which the recent-list test overfills on purpose.
    RecentFileList recent{4};
    std::unique_ptr<MainFrame> frame;
    QStringList questions;
    QStringList errors;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    int toolRuns = 0;
};

// The second Bind for 7 throws and leaves the first handler in place: runs reaches 1 because
// Execute(7) still calls it. Execute reports through its result whether a handler was found.
TEST(CommandTable, OneHandlerPerIdentifier) {
    CommandTable table;
    int runs = 0;
    table.Bind(7, [&] { ++runs; });
    EXPECT_THROW(table.Bind(7, [] {}), std::logic_error);
    EXPECT_TRUE(table.Execute(7));
    EXPECT_FALSE(table.Execute(8));
    EXPECT_EQ(runs, 1);
}

TEST(DocumentTemplate, SevenSubstringsInOrder) {
    const DocumentTemplate t = DocumentTemplate::FromString(
        "Quellor\n\nQuel\nQuel Files (*.qlr)\n.qlr\nQuellor.Document\nQuel Document");
    EXPECT_EQ(t.windowTitle, "Quellor");
    // The second substring is empty, and the name then falls back to Untitled.
    EXPECT_EQ(t.UntitledName(), "Untitled");
    EXPECT_EQ(t.fileNewName, "Quel");
    EXPECT_EQ(t.filterName, "Quel Files (*.qlr)");
    EXPECT_EQ(t.filterExtension, ".qlr");
    EXPECT_EQ(t.typeIdentifier, "Quellor.Document");
    EXPECT_EQ(t.typeName, "Quel Document");
}

TEST_F(FrameTest, UnboundCommandsAreGreyedAndDoNothing) {
    EXPECT_TRUE(frame->actionFor(100)->isEnabled());
    EXPECT_FALSE(frame->actionFor(101)->isEnabled());
    frame->actionFor(100)->trigger();
    EXPECT_EQ(toolRuns, 1);
    EXPECT_FALSE(frame->ExecuteCommand(101));
}

// Cancel stops the command, No goes on without saving, and Yes goes on only if the save succeeds.
// In the last row the save fails, so the new document must not replace the unsaved one.
TEST_F(FrameTest, SavePromptAnswers) {
    struct {
        QMessageBox::StandardButton answer;
        bool failSaving;
        bool renewed;
        int saves;
    } cases[] = {{QMessageBox::Cancel, false, false, 0},
                 {QMessageBox::No, false, true, 0},
                 {QMessageBox::Yes, false, true, 1},
                 {QMessageBox::Yes, true, false, 0}};
    for (const auto& c : cases) {
        document = FakeDocument();
        document.modified = true;
        document.failSaving = c.failSaving;
        // The flag was set directly on the document, which tells the frame nothing, so the caption
        // is refreshed by hand before it is compared.
        frame->refreshCaption();
        EXPECT_EQ(Caption(), "Untitled* - Prog");
        answer = c.answer;
        questions.clear();
        frame->ExecuteCommand(StandardCommand::FileNew);
        EXPECT_EQ(questions, QStringList{"Save changes to Untitled?"});
        EXPECT_EQ(document.news, c.renewed ? 1 : 0) << c.answer;
        EXPECT_EQ(document.saved.size(), c.saves) << c.answer;
        // Keeps saved[0] from being read when the list is empty.
        if (c.saves) {
            EXPECT_EQ(document.saved[0], "/tmp/Untitled.doc");
        }
        EXPECT_EQ(errors.isEmpty(), !c.failSaving);
        errors.clear();
    }
    // An unmodified document is not asked about.
    document = FakeDocument();
    questions.clear();
    frame->ExecuteCommand(StandardCommand::FileNew);
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(document.news, 1);
}

// A web address is refused with false. Of two local files the first is opened, and the second
// reaches neither the document nor the recent list.
TEST_F(FrameTest, DroppedFileIsOpened) {
    EXPECT_TRUE(frame->acceptDrops());
    EXPECT_FALSE(frame->OnDropFiles({QUrl("https://example.org/x.doc")}));
    EXPECT_TRUE(
        frame->OnDropFiles({QUrl::fromLocalFile("/data/dropped.doc"), QUrl::fromLocalFile("/data/b.doc")}));
    EXPECT_EQ(document.content, "/data/dropped.doc");
    EXPECT_EQ(Caption(), "dropped.doc - Prog");
    EXPECT_EQ(recent.entries(), QStringList{"/data/dropped.doc"});
}

// The first open goes through askOpenPath and sets the state that the refused open must leave
// alone.
TEST_F(FrameTest, FailedOpenKeepsTheDocumentAndTitle) {
    frame->ExecuteCommand(StandardCommand::FileOpen);
    EXPECT_EQ(Caption(), "opened.doc - Prog");
    EXPECT_FALSE(frame->OpenDocumentFile("/data/x.bad"));
    EXPECT_EQ(errors, QStringList{"/data/x.bad: not a study"});
    EXPECT_EQ(document.content, "/data/opened.doc");
    EXPECT_EQ(Caption(), "opened.doc - Prog");
}

TEST_F(FrameTest, RecentListGreyedWhileEmptyThenMostRecentFirst) {
    // Walks the File menu anew on each call, because its entries change as files are opened.
    auto fileMenuTexts = [this] {
        QStringList texts;
        for (QAction* action : frame->popups()[0]->actions())
            texts.append(action->isSeparator()
                             ? "-"
                             : MainFrame::ShownText(action) + (action->isEnabled() ? "" : " (grey)"));
        return texts;
    };
    EXPECT_EQ(fileMenuTexts(), (QStringList{"&New", "-", "Recent File (grey)", "-", "E&xit"}));
    // Six opens into four places: after e.doc the list is e, d, c, b, with a.doc pushed out.
    // Opening c.doc again moves it to the front instead of adding it twice, giving c, e, d, b.
    for (const char* name : {"/d/a.doc", "/d/b.doc", "/d/c.doc", "/d/d.doc", "/d/e.doc", "/d/c.doc"})
        frame->OpenDocumentFile(name);
    EXPECT_EQ(fileMenuTexts(), (QStringList{"&New", "-", "&1 /d/c.doc", "&2 /d/e.doc", "&3 /d/d.doc",
                                            "&4 /d/b.doc", "-", "E&xit"}));
    // A second list reads the settings, which shows that opening files also stored the entries, in
    // the same order.
    RecentFileList stored(4);
    stored.Load();
    EXPECT_EQ(stored.entries(), (QStringList{"/d/c.doc", "/d/e.doc", "/d/d.doc", "/d/b.doc"}));
}

// close() returns false when the frame refuses the close event. Both attempts ask, hence two
// questions.
TEST_F(FrameTest, ClosingAsksWhileModified) {
    document.modified = true;
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(frame->close());
    answer = QMessageBox::No;
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(questions.size(), 2);
}

} // namespace

namespace {

TEST_F(FrameTest, RecentEntryOfAMissingFileIsDropped) {
    recent.Add("/d/kept.doc");
    recent.Add("/no/such/dir/gone.bad"); // the stand-in refuses it, and it is not on disk
    // The entries were added to the list behind the frame's back, so the menu has to be rebuilt
    // before it is searched. The path added last is number 1.
    frame->updateRecentMenu();
    QAction* gone = nullptr;
    for (QAction* action : frame->popups()[0]->actions())
        if (action->text() == "&1 /no/such/dir/gone.bad")
            gone = action;
    ASSERT_NE(gone, nullptr);
    gone->trigger();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(recent.entries(), QStringList{"/d/kept.doc"});
}

} // namespace

namespace {

// The save dialog of the default prompts: a name typed without a suffix gets the chosen filter's.
TEST(FramePromptsTest, TheChosenFilterGivesANameWithoutSuffixItsSuffix) {
    // Builds its own frame rather than using the fixture, whose SetUp replaces the very prompt
    // under test.
    FakeDocument document;
    RecentFileList recent{4};
    FrameSettings settings;
    settings.docTemplate =
        DocumentTemplate::FromString("Prog\n\nDoc\nDoc Files (*.doc)\n.doc\nProg.Document\nDoc");
    MainFrame frame(settings, document, new BlankView, recent);
    QTemporaryDir dir;
    const QString filters = "CSV table (*.csv);;XLSX workbook (*.xlsx);;All files (*)";
    struct Case {
        const char* filter;
        const char* typed;
        const char* chosen;
    };
    // A name that already has a suffix keeps it even if the filter differs: points.csv stays so
    // under the XLSX filter. The filter for all files has no suffix to add.
    for (const Case& c : {Case{"XLSX workbook (*.xlsx)", "points", "points.xlsx"},
                          Case{"CSV table (*.csv)", "points", "points.csv"},
                          Case{"XLSX workbook (*.xlsx)", "points.csv", "points.csv"},
                          Case{"All files (*)", "points", "points"}}) {
        // Answers the dialog as a student would, once it is shown.
        QTimer answer;
        // askSavePath blocks in the dialog's own event loop, where this timer still fires. Ticks
        // that come before the dialog is up return and try again 10 ms later.
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            answer.stop();
            dialog->selectNameFilter(c.filter);
            // fileNameEdit is the object name inside Qt's own file dialog; a native dialog would
            // have no such child.
            if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
                name->setText(c.typed);              // typed after the filter was chosen
            // accept() is protected in QFileDialog but public in QDialog. The call through the
            // base is virtual, so it still runs the file dialog's version.
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, as the Save button
        });
        answer.start();
        const QString path = frame.prompts().askSavePath(dir.filePath("start.csv"), filters);
        EXPECT_EQ(path.toStdString(), dir.filePath(c.chosen).toStdString()) << c.filter << " " << c.typed;
    }
}

// A title reads as said, by hand: the mnemonic's "&" gone, "&&" one "&", a tab and what follows it left
// out, the spaces around trimmed.
TEST(MenuTitleAccessible, SpokenTitles) {
    // In the End& case the ampersand has no letter after it to mark, so it stays.
    const std::pair<const char*, const char*> cases[] = {
        {"&Файл  ", "Файл"}, {"  &Вид ", "Вид"}, {"A && &B", "A & B"},     {"Sa&ve\tCtrl+S", "Save"},
        {"Plain", "Plain"},  {"End&", "End&"},   {"&Авторы\t  ", "Авторы"}};
    for (const auto& [title, spoken] : cases)
        EXPECT_EQ(MenuTitleAccessible::Spoken(QString::fromUtf8(title)).toStdString(), spoken) << title;
}

// The bar draws each title as written (its spaces widen it), while a screen reader reads the title as
// said, a menu item whose one child is the menu and whose action opens it.
TEST_F(FrameTest, MenuTitlesReadAsSaidAndShowAsWritten) {
    FrameSettings settings;
    settings.docTemplate =
        DocumentTemplate::FromString("Prog\n\nDoc\nDoc Files (*.doc)\n.doc\nProg.Document\nDoc");
    settings.menu = {{"&Файл  ", {{StandardCommand::FileNew, "&Новый\tCtrl+N"}}},
                     {"&Авторы  ", {{100, "&Руководство"}}}};
    MainFrame spaced(settings, document, new BlankView, recent);
    // The frame has to be on screen for the title geometry and for the menus opened below.
    spaced.show();
    const std::pair<QString, QString> titles[] = {{"&Файл  ", "Файл"}, {"&Авторы  ", "Авторы"}};
    ASSERT_EQ(spaced.popups().size(), 2);
    for (int i = 0; i < 2; ++i) {
        QMenu* menu = spaced.popups()[i];
        EXPECT_EQ(menu->title(), titles[i].first);
        QAccessibleInterface* title = QAccessible::queryAccessibleInterface(menu->menuAction());
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(QAccessible::Name), titles[i].second);
        EXPECT_EQ(title->role(), QAccessible::MenuItem);
        EXPECT_EQ(title->parent()->object(), spaced.menuBar());
        EXPECT_EQ(title->parent()->child(i), title);
        ASSERT_EQ(title->childCount(), 1);
        EXPECT_EQ(title->child(0)->object(), menu);
        // Only sizes are compared: the accessible rectangle is in screen coordinates, the action's
        // in those of the menu bar.
        EXPECT_EQ(title->rect().size(), spaced.menuBar()->actionGeometry(menu->menuAction()).size());
        title->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        // The menu may appear only after events have been processed, so the test waits for it. It
        // is hidden again before the next title is tried.
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << i;
        menu->hide();
    }
    // An item inside a menu keeps Qt's own interface: its name without the shortcut.
    QAccessibleInterface* item =
        QAccessible::queryAccessibleInterface(spaced.popups()[0]->menuAction())->child(0)->child(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name), "Новый");
    EXPECT_EQ(dynamic_cast<MenuTitleAccessible*>(item), nullptr);
}

} // namespace
