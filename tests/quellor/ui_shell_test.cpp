// Quellor's shell: the menu bar, toolbar, window rectangle, the file named on the command line, the
// recent-file list and the save prompt of a modified study.
#include "AboutDlg.h"
#include "Dialog.h"
#include "DialogTemplate.h"
#include "MainFrm.h"
#include "QlrFile.h"
#include "Quellor.h"
#include "QuellorCommands.h"
#include "QuellorView.h"
#include "RecentFileList.h"
#include "StandardCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Gives each test an emptied settings store, a temporary folder and recorders in place of the
// message boxes. A test builds its app with MakeApp and reads what the prompts said from errors
// and saveQuestions.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both names must be set before the first QSettings(), whose default constructor uses them
        // to choose the store. Clearing it then drops recent files and switches left by an earlier
        // test.
        QCoreApplication::setOrganizationName("Local AppWizard-Generated Applications");
        QCoreApplication::setApplicationName("Quellor");
        QSettings().clear();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // folder to write to.
        ASSERT_TRUE(folder.isValid());
    }

    // A study whose first wire sits at x = wireX.
    QString WriteStudy(const QString& name, float wireX) {
        // OnNewDocument fills in the defaults first, so the saved study differs from a new one in
        // a single coordinate. An empty problem text means that the save succeeded. The check is
        // an EXPECT because ASSERT macros can't be used in a function that returns a value.
        CQuellorDoc doc;
        doc.OnNewDocument();
        doc.m_wire[0].x = wireX;
        const QString path = folder.filePath(name);
        EXPECT_EQ(QlrFile::SaveProblem(doc, path.toStdString()).Text(), "");
        return path;
    }

    // The app with its frame, prompts recorded instead of shown.
    std::unique_ptr<CQuellorApp> MakeApp(QStringList files = {}) {
        auto app = std::make_unique<CQuellorApp>(files);
        // The frame must exist before its prompts can be replaced. The file in the list is not
        // opened here: a test calls OpenCommandLineFile itself, when the recorders are already in
        // place to catch an error.
        app->CreateFrame();
        FramePrompts& prompts = app->frame()->prompts();
        prompts.showError = [this](const QString& text) { errors.append(text); };
        // saveAnswer is read when the question comes up, so a test can change its answer between
        // two commands on the same app. The lambdas hold the fixture's pointer, so the app must
        // not outlive the fixture.
        prompts.askSave = [this](const QString& text) {
            saveQuestions.append(text);
            return saveAnswer;
        };
        prompts.askSavePath = [this](const QString&, const QString&) { return savePath; };
        return app;
    }

    // windowTitle() returns Qt's raw text with the "[*]" placeholder still in it. This puts in
    // what the user would see: "Безымянный[*] - Quellor" becomes "Безымянный* - Quellor" when
    // modified and loses the placeholder otherwise.
    static QString Caption(const MainFrame& frame) {
        QString caption = frame.windowTitle();
        return caption.replace("[*]", frame.isWindowModified() ? "*" : "");
    }

    QTemporaryDir folder;
    QStringList errors;
    QStringList saveQuestions;
    // With Cancel as the default, a save question that a test did not plan for stops the command
    // instead of discarding the study.
    QMessageBox::StandardButton saveAnswer = QMessageBox::Cancel;
    QString savePath;
};

TEST_F(ShellTest, MenuTextsAndIdentifiers) {
    auto app = MakeApp();
    CMainFrame& frame = *app->frame();
    QStringList titles;
    for (QMenu* menu : frame.popups())
        titles.append(menu->title());
    // The trailing spaces belong to the titles, so the comparison fails if they are trimmed.
    EXPECT_EQ(titles, (QStringList{"&Файл  ", "&Правка  ", "&Вид  ", "Трехпроводная &Линия  ",
                                   "&Эквипотенциальные Линии  ", "&Картина Поля  ",
                                   "К&оэффициенты и Параметры Поля  ", "&Авторы  ", "П&Т  "}));
    // Most identifiers are written as numbers, so renumbering a constant shows up here. The text
    // after the tab is the shortcut.
    const std::pair<int, const char*> items[] = {
        {57600, "&Новый\tCtrl+N"},
        {57601, "&Открыть...\tCtrl+O"},
        {57603, "&Сохранить\tCtrl+S"},
        {57604, "Сохранить &Как..."},
        {57665, "&Выход"},
        {57643, "&Отменить\tCtrl+Z"},
        {57644, "&Повторить\tCtrl+Y"},
        {32771, "&Удалить точку\tDel"},
        {32779, "Удалить &все точки\tCtrl+Del"},
        {32780, "&Начать работу\tF5"},
        {32773, "&Размер Рабочего Поля"},
        {32772, "&Параметры Линии"},
        {32774, "&Задание Потенциалов"},
        {32775, "&Рисование Линий Равного Потенциала"},
        {32782, "Векторы Напряженности в Точке (от &зарядов)"},
        {32783, "Векторы Напряженности в Точке (от зеркальных &изображений)"},
        {32781, "Р&езультирующие Векторы Напряженности в Точке"},
        {32785, "&Восстановление Картины Поля"},
        {32777, "&Таблица Коэффициентов"},
        {32784, "&Параметры Поля и Линии"},
        {57664, "&Авторы"},
        {StandardCommand::HelpGuide, "&Руководство\tF1"},
        {32776, "&Значение Потенциалов Линий"},
        {QuellorCommands::LabReport, "О&тчёт…\tCtrl+R"},
        {QuellorCommands::SavePicture, "Сохранить &рисунок…"},
        {QuellorCommands::ExportPoints, "&Экспорт точек…"},
    };
    for (const auto& [id, text] : items) {
        QAction* action = frame.actionFor(id);
        // Fatal, because the next line reads the action's text. The check of Has further down is
        // separate: an item can be in the menu with the right text and still have no handler.
        ASSERT_NE(action, nullptr) << id;
        EXPECT_EQ(MainFrame::ShownText(action), QString::fromUtf8(text)) << id;
        EXPECT_TRUE(frame.commands().Has(id)) << id;
    }
    // File menu: the greyed recent-file placeholder between two separators.
    QStringList fileItems;
    // Flattens the menu into strings so that order, separators and greyed state are compared in
    // one go. The recent-file entry is the greyed placeholder because SetUp emptied the settings.
    for (QAction* action : frame.popups()[0]->actions())
        fileItems.append(action->isSeparator()
                             ? "-"
                             : MainFrame::ShownText(action) + (action->isEnabled() ? "" : " (grey)"));
    EXPECT_EQ(fileItems, (QStringList{"&Новый\tCtrl+N", "&Открыть...\tCtrl+O", "&Сохранить\tCtrl+S",
                                      "Сохранить &Как...", "-", "О&тчёт…\tCtrl+R", "Сохранить &рисунок…",
                                      "&Экспорт точек…", "-", "Recent File (grey)", "-", "&Выход"}));
    // The other edit accelerators have no handler and do nothing.
    for (int id : {StandardCommand::EditCut, StandardCommand::EditCopy, StandardCommand::EditPaste,
                   StandardCommand::NextPane})
        EXPECT_FALSE(frame.ExecuteCommand(id)) << id;
}

// Each button's tooltip is its menu item with the shortcut; the menu item and the button run one command.
TEST_F(ShellTest, ToolbarOfThreeImageButtonsWithTheirMenuItemsAsTooltips) {
    auto app = MakeApp();
    QToolBar* toolBar = app->frame()->toolBar();
    ASSERT_NE(toolBar, nullptr);
    EXPECT_TRUE(toolBar->isMovable());
    EXPECT_EQ(toolBar->iconSize(), QSize(130, 15));
    const QList<QAction*> buttons = toolBar->actions();
    // Fatal, since the loop below indexes three buttons.
    ASSERT_EQ(buttons.size(), 3);
    const int ids[] = {QuellorCommands::StartWork, QuellorCommands::DeletePoint,
                       QuellorCommands::DeleteAllPoints};
    // The tooltip is the menu text without its ampersand, with the part after the tab in brackets:
    // "&Начать работу\tF5" gives "Начать работу (F5)".
    const char* const tips[] = {"Начать работу (F5)", "Удалить точку (Del)", "Удалить все точки (Ctrl+Del)"};
    for (int i = 0; i < 3; ++i) {
        // Menu item and button are two separate actions for one identifier, and actionFor returns
        // the menu's.
        EXPECT_NE(app->frame()->actionFor(ids[i]), buttons[i]); // the menu's item comes first
        EXPECT_EQ(buttons[i]->toolTip(), QString::fromUtf8(tips[i]));
        EXPECT_FALSE(buttons[i]->icon().isNull());
    }
    // Triggering the button's own action, not the menu's, shows that the button is connected too:
    // the view leaves mode 0, the title picture.
    buttons[0]->trigger();
    EXPECT_EQ(app->view()->m_workMode, 1);
}

// Through the frame's own dispatch: each dialog command opens its dialog, a view command none.
TEST_F(ShellTest, EachDialogCommandOpensItsDialog) {
    auto app = MakeApp();
    namespace Q = QuellorCommands;
    // Pairs of command and expected dialog template number; 0 means that no dialog may open. The
    // two delete commands have no marks to remove here but must still count as handled.
    const std::pair<int, int> routes[] = {{Q::LineParameters, 130},   {Q::WorkFieldSize, 131},
                                          {Q::SetPotentials, 132},    {Q::LinePotentialValues, 133},
                                          {Q::CoefficientTable, 134}, {Q::FieldAndLineParameters, 136},
                                          {Q::DeletePoint, 0},        {Q::DeleteAllPoints, 0}};
    for (const auto& [command, dialog] : routes) {
        int opened = 0;
        // The runner gets the opened dialog in place of a user and presses Cancel, so no route
        // changes the study for the next one. It lasts for one pass of the loop, like the opened
        // variable it writes to.
        ScopedModalRunner runner([&opened](Dialog& dlg) {
            opened = dlg.Template().id;
            dlg.ClickButton(IDCANCEL);
        });
        EXPECT_TRUE(app->frame()->ExecuteCommand(command)) << command;
        EXPECT_EQ(opened, dialog) << command;
    }
}

// The lab's setting keeps the answer key from the students: no "ПТ" popup and no way to its dialog.
TEST_F(ShellTest, TheAnswerKeyCanBeHidden) {
    namespace Q = QuellorCommands;
    // Must be stored before MakeApp, because the frame is expected to follow the setting from its
    // creation.
    QSettings().setValue(Q::kHideAnswerKeySetting, true);
    auto app = MakeApp();
    const QList<QMenu*> popups = app->frame()->popups();
    EXPECT_EQ(popups.size(), 8);
    for (const QMenu* popup : popups)
        EXPECT_NE(popup->title(), QString::fromUtf8("П&Т  "));
    EXPECT_EQ(app->frame()->actionFor(Q::LinePotentialValues), nullptr);
    int opened = 0;
    ScopedModalRunner runner([&opened](Dialog& dlg) {
        opened = dlg.Template().id;
        dlg.ClickButton(IDCANCEL);
    });
    // A missing menu item alone would not be enough: the command itself must be refused, so that
    // no other path through the dispatch reaches the dialog.
    EXPECT_FALSE(app->frame()->ExecuteCommand(Q::LinePotentialValues));
    EXPECT_EQ(opened, 0);
    QSettings().setValue(Q::kHideAnswerKeySetting, false);
    // A second app built after the setting is switched off has the ninth popup again.
    EXPECT_EQ(MakeApp()->frame()->popups().size(), 9);
}

TEST_F(ShellTest, WindowRectangleSpansTheWidthAndTruncatesTheHeight) {
    // The expected heights are 20/21 of the screen height with the fraction dropped. 1080 * 20 /
    // 21 = 1028.57 gives 1028, and this is the one case of the three where rounding would differ.
    const std::pair<QSize, QRect> cases[] = {{{1024, 768}, {0, 0, 1024, 731}},
                                             {{1920, 1080}, {0, 0, 1920, 1028}},
                                             {{2560, 1440}, {0, 0, 2560, 1371}}};
    for (const auto& [screen, window] : cases)
        EXPECT_EQ(CMainFrame::WindowRect(QRect(QPoint(0, 0), screen)), window) << screen.height();
}

TEST_F(ShellTest, FileOnTheCommandLineIsOpened) {
    // 3.5 differs from the default 2.0, so finding it in the document proves that the file was
    // read. It is exact in binary, so plain equality works after the round trip.
    const QString path = WriteStudy("study.qlr", 3.5f);
    auto app = MakeApp({path});
    app->OpenCommandLineFile();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(app->doc().m_wire[0].x, 3.5f);
    // Opening a file also switches the view to the work picture, without a start command.
    EXPECT_EQ(app->view()->m_workMode, 1);
    EXPECT_EQ(Caption(*app->frame()), "study.qlr - Quellor");
    ASSERT_FALSE(app->recentFiles().entries().isEmpty());
    EXPECT_EQ(app->recentFiles().entries().first(), path);
}

TEST_F(ShellTest, FileThatCannotBeOpenedLeavesANewUntitledStudy) {
    const QString broken = folder.filePath("broken.qlr");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("short");
    // Closing flushes the buffered bytes, so the app finds the five of them on disk.
    file.close();
    // Two kinds of failure with one expected outcome: a file that exists but is too short to be a
    // study, and a path with no file.
    for (const QString& path : {broken, folder.filePath("missing.qlr")}) {
        errors.clear();
        auto app = MakeApp({path});
        app->OpenCommandLineFile();
        ASSERT_EQ(errors.size(), 1) << path.toStdString();
        EXPECT_EQ(Caption(*app->frame()), "Безымянный - Quellor");
        // The default first wire, so a failed load leaves no partly read values behind.
        EXPECT_EQ(app->doc().m_wire[0].x, 2.0f);
        EXPECT_EQ(app->view()->m_workMode, 0);
    }
}

TEST_F(ShellTest, RecentFileListKeepsEightMostRecentFirst) {
    auto app = MakeApp();
    QStringList paths;
    // One file more than the list holds, so the oldest has to drop out.
    for (int i = 1; i <= 9; ++i) {
        paths.append(WriteStudy(QString("s%1.qlr").arg(i), 0.25f * float(i)));
        ASSERT_TRUE(app->frame()->OpenDocumentFile(paths.last()))
            << i << errors.join("; ").toStdString() << saveQuestions.join("; ").toStdString();
    }
    QStringList expected;
    // paths counts from 0, so this runs from s9.qlr down to s2.qlr; s1.qlr, at index 0, is the one
    // pushed out.
    for (int i = 8; i >= 1; --i)
        expected.append(paths[i]);
    EXPECT_EQ(app->recentFiles().entries(), expected);
    // A second list under the same key reads the settings while the app is still running, which
    // shows that the entries are stored on opening and not on exit.
    RecentFileList stored(CQuellorApp::kRecentFiles);
    stored.Load();
    EXPECT_EQ(stored.entries(), expected);
    // Reopening an entry moves it to the front without a duplicate.
    ASSERT_TRUE(app->frame()->OpenDocumentFile(paths[4])) << errors.join("; ").toStdString();
    // paths[4] is s5.qlr, which stood fifth. The size must stay at 8 because the entry moves and
    // nothing is added.
    EXPECT_EQ(app->recentFiles().entries().first(), paths[4]);
    EXPECT_EQ(app->recentFiles().entries().size(), 8);
    EXPECT_EQ(app->recentFiles().entries().count(paths[4]), 1);
    int listed = 0;
    // Recent entries are told from the other items by the ".qlr" in their text; "&Экспорт точек…"
    // also starts with an ampersand but has no such ending.
    for (QAction* action : app->frame()->popups()[0]->actions())
        if (action->text().startsWith('&') && action->text().contains(".qlr"))
            ++listed;
    EXPECT_EQ(listed, 8);
}

// Marking a point modifies the study: New, Open and closing ask "Save changes to %1?".
TEST_F(ShellTest, ModifiedStudyAsksBeforeItIsLost) {
    auto app = MakeApp();
    CQuellorView& view = *app->view();
    // Simulated mouse positions need a laid-out plot. At this size the square spans x from 150 to
    // 850, so (400, 300) is inside it, and OnStartWork leaves the title picture, where probing
    // shows nothing.
    view.setClientSize(1000, 700);
    view.OnStartWork();
    view.simulateMouseMove({400, 300});
    EXPECT_FALSE(app->doc().m_modified); // probing never modifies
    view.simulateLButtonDown({400, 300});
    EXPECT_TRUE(app->doc().m_modified);
    EXPECT_EQ(Caption(*app->frame()), "Безымянный* - Quellor");

    // Cancel must keep the mark and the window alike: New is abandoned, and close() returns false
    // after asking a second time.
    saveAnswer = QMessageBox::Cancel;
    app->frame()->ExecuteCommand(StandardCommand::FileNew);
    EXPECT_EQ(saveQuestions, QStringList{"Save changes to Безымянный?"});
    EXPECT_EQ(app->doc().m_markCount, 1);
    EXPECT_FALSE(app->frame()->close());
    EXPECT_EQ(saveQuestions.size(), 2);

    saveAnswer = QMessageBox::Yes;
    // Given without an extension on purpose: the file expected below is kept.qlr, so saving has to
    // add it. The study is untitled, so answering Yes leads to the path prompt.
    savePath = folder.filePath("kept");
    app->frame()->ExecuteCommand(StandardCommand::FileNew);
    EXPECT_EQ(app->doc().m_markCount, 0);
    EXPECT_TRUE(QFile::exists(savePath + ".qlr"));
    EXPECT_EQ(Caption(*app->frame()), "Безымянный - Quellor");

    // A new mark makes the fresh study modified again; without it, opening a file would ask
    // nothing.
    view.simulateLButtonDown({400, 300});
    saveAnswer = QMessageBox::No;
    saveQuestions.clear();
    app->frame()->OpenDocumentFile(savePath + ".qlr");
    EXPECT_EQ(saveQuestions.size(), 1);
    EXPECT_EQ(app->doc().m_markCount, 1); // the saved study had its one mark
    // The discarded study held one mark as well, so the count alone can't tell the two apart. The
    // cleared flag and the caption show that the file was loaded.
    EXPECT_FALSE(app->doc().m_modified);
    EXPECT_EQ(Caption(*app->frame()), "kept.qlr - Quellor");
    saveQuestions.clear();
    EXPECT_TRUE(app->frame()->close());
    EXPECT_TRUE(saveQuestions.isEmpty());
}

} // namespace

namespace {

TEST(AboutBox, BuiltFromItsTemplateLikeEveryDialog) {
    CAboutDlg about;
    // Builds the controls from the template without showing the dialog; the size, text and button
    // checks below depend on it.
    about.Initialize();
    EXPECT_EQ(about.windowTitle(), "О Программе...");
    const DialogUnits& units = about.Units();
    // The template measures in dialog units, which are converted to pixels through the dialog's
    // own Units(), so the test holds no fixed pixel sizes.
    EXPECT_EQ(about.size(), QSize(units.ToPixelsX(267), units.ToPixelsY(55)));
    // Reads the text as a Qt property, so the test need not know the widget's class. The index
    // follows the order of the controls.
    EXPECT_EQ(about.Controls()[1].widget->property("text").toString(), "Quellor. Версия 2.0");
    EXPECT_EQ(about.GetDlgItemText(IDOK), "OK");
    EXPECT_TRUE(about.Item<QPushButton>(IDOK)->isDefault());
    EXPECT_EQ(about.Item<QPushButton>(IDOK)->geometry(), units.ToPixels(210, 7, 50, 14));
}

} // namespace

// Вид → Точная модель поля: a check item, off at first; on, the caption and the probe follow the exact
// model, and the next start finds it as it was left.
TEST_F(ShellTest, ExactModelSwitchIsACheckItemKeptInTheSettings) {
    {
        // The app lives in its own block and is destroyed before the next one is built, so the
        // switch can reach the second app only through the settings.
        auto app = MakeApp();
        CMainFrame& frame = *app->frame();
        QAction* item = frame.actionFor(QuellorCommands::ExactModel);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QString::fromUtf8("&Точная модель поля"));
        EXPECT_TRUE(item->isCheckable());
        EXPECT_FALSE(item->isChecked());
        EXPECT_EQ(Caption(frame), "Безымянный - Quellor");
        EXPECT_EQ(app->view()->fieldModel(), FieldModel::Course);

        // trigger() flips a checkable action and then runs its command; item, view, caption and
        // stored setting must all agree afterwards.
        item->trigger();
        EXPECT_TRUE(item->isChecked());
        EXPECT_EQ(app->view()->fieldModel(), FieldModel::Exact);
        EXPECT_EQ(Caption(frame), QString::fromUtf8("Безымянный - Quellor — точная модель"));
        EXPECT_TRUE(QSettings().value(CMainFrame::kExactModelKey).toBool());
    }
    {
        auto app = MakeApp();
        EXPECT_TRUE(app->frame()->actionFor(QuellorCommands::ExactModel)->isChecked());
        EXPECT_EQ(app->view()->fieldModel(), FieldModel::Exact);
        // This time the command goes through the dispatch and not through the action, so the check
        // mark has to be brought into line with the model by the command.
        EXPECT_TRUE(app->frame()->ExecuteCommand(QuellorCommands::ExactModel));
        EXPECT_FALSE(app->frame()->actionFor(QuellorCommands::ExactModel)->isChecked());
        EXPECT_EQ(Caption(*app->frame()), "Безымянный - Quellor");
        EXPECT_FALSE(QSettings().value(CMainFrame::kExactModelKey).toBool());
    }
}
