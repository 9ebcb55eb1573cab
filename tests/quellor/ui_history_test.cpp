// The history of a study in Quellor's frame: every change one step that undo gives back whole (the
// .qlr bytes, every member, the picture) and redo does again; OK without a change does nothing; the
// modified mark follows the saved state; the new line's clearing is told in the status bar.
#include "Dialog.h"
#include "FW.h"
#include "MainFrm.h"
#include "MessageBox.h"
#include "ParametersOfWiresDialog.h"
#include "PotentialDialog.h"
#include "QlrFile.h"
#include "Quellor.h"
#include "QuellorCommands.h"
#include "QuellorView.h"
#include "StandardCommands.h"
#include "StudyHistory.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>

namespace {

template <class D> Dialog::ModalRunner As(std::function<void(D&)> act) {
    return [act = std::move(act)](Dialog& dialog) {
        auto* dlg = qobject_cast<D*>(&dialog);
        ASSERT_NE(dlg, nullptr) << "dialog " << dialog.Template().id;
        act(*dlg);
    };
}

class HistoryTest : public testing::Test {
public:
    void SetUp() override {
        QCoreApplication::setOrganizationName("Local AppWizard-Generated Applications");
        QCoreApplication::setApplicationName("Quellor");
        QSettings().clear();
        app = std::make_unique<CQuellorApp>();
        app->CreateFrame();
        FramePrompts& prompts = frame().prompts();
        prompts.askSave = [this](const QString& text) {
            events << "ask save: " + text;
            return QMessageBox::No;
        };
        prompts.askOpenPath = [this](const QString&) {
            events << "ask open";
            return QString();
        };
        prompts.askSavePath = [this](const QString&, const QString&) { return folder.filePath("study.qlr"); };
        view().setClientSize(1000, 700);
        view().OnStartWork();
    }
    CMainFrame& frame() { return *app->frame(); }
    CQuellorView& view() { return *app->view(); }
    CQuellorDoc& doc() { return app->doc(); }
    QString Caption() {
        QString caption = frame().windowTitle();
        return caption.replace("[*]", frame().isWindowModified() ? "*" : "");
    }
    QString ItemText(int id) {
        frame().updateCommandStates();
        QAction* action = frame().actionFor(id);
        return MainFrame::ShownText(action) + (action->isEnabled() ? "" : " (grey)");
    }
    // Four marks and graded entries, each a step.
    void MarkFour() {
        for (Point p : {Point{300, 200}, Point{500, 250}, Point{600, 400}, Point{420, 500}})
            view().simulateLButtonDown(p);
        ASSERT_EQ(doc().m_markCount, 4);
    }
    void EnterPotentials(const char* max) {
        ScopedModalRunner runner(As<CPotentialDialog>([max](CPotentialDialog& dlg) {
            dlg.SetDlgItemText(CPotentialDialog::kEditMaxPotential, max);
            dlg.ClickButton(IDOK);
        }));
        frame().ExecuteCommand(QuellorCommands::SetPotentials);
    }

    QTemporaryDir folder;
    MessageBoxLog messages;
    QStringList events;
    std::unique_ptr<CQuellorApp> app;
};

// One step of each kind, on a study with four marks and entries.
struct Step {
    const char* name; // the step as the undo item names it
    std::function<void(HistoryTest&)> run;
};

void PrintTo(const Step& step, std::ostream* out) {
    *out << step.name;
}

class StepTest : public HistoryTest, public testing::WithParamInterface<Step> {};

TEST_P(StepTest, UndoGivesTheStudyBackAndRedoDoesTheStepAgain) {
    MarkFour();
    EnterPotentials("1200");
    view().invalidate();
    const CQuellorDoc before = doc();
    const std::vector<std::uint8_t> beforeBytes = QlrFile::Encode(doc());
    const QImage beforePicture = view().image();

    GetParam().run(*this);
    const CQuellorDoc after = doc();
    const std::vector<std::uint8_t> afterBytes = QlrFile::Encode(doc());
    const QImage afterPicture = view().image();
    ASSERT_FALSE(after == before);
    const QString name = QString::fromUtf8(GetParam().name);
    EXPECT_EQ(ItemText(StandardCommand::EditUndo), "&Отменить: " + name + "\tCtrl+Z");
    EXPECT_EQ(ItemText(StandardCommand::EditRedo), "&Повторить\tCtrl+Y (grey)");

    EXPECT_TRUE(frame().ExecuteCommand(StandardCommand::EditUndo));
    EXPECT_EQ(QlrFile::Encode(doc()), beforeBytes);
    EXPECT_TRUE(doc() == before);
    EXPECT_TRUE(view().image() == beforePicture);
    EXPECT_EQ(ItemText(StandardCommand::EditRedo), "&Повторить: " + name + "\tCtrl+Y");

    EXPECT_TRUE(frame().ExecuteCommand(StandardCommand::EditRedo));
    EXPECT_EQ(QlrFile::Encode(doc()), afterBytes);
    EXPECT_TRUE(doc() == after);
    EXPECT_TRUE(view().image() == afterPicture);
    EXPECT_EQ(ItemText(StandardCommand::EditRedo), "&Повторить\tCtrl+Y (grey)");
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StepTest,
    testing::Values(Step{"изменение параметров линии",
                         [](HistoryTest& t) {
                             ScopedModalRunner runner(
                                 As<CParametersOfWiresDialog>([](CParametersOfWiresDialog& dlg) {
                                     dlg.SetDlgItemText(1007, "-2000");
                                     dlg.ClickButton(IDOK);
                                 }));
                             t.frame().ExecuteCommand(QuellorCommands::LineParameters);
                         }},
                    Step{"изменение размера рабочего поля",
                         [](HistoryTest& t) {
                             ScopedModalRunner runner(As<CFW>([](CFW& dlg) {
                                 dlg.SetDlgItemText(1003, "12");
                                 dlg.ClickButton(IDOK);
                             }));
                             t.frame().ExecuteCommand(QuellorCommands::WorkFieldSize);
                         }},
                    Step{"задание потенциалов", [](HistoryTest& t) { t.EnterPotentials("1150"); }},
                    Step{"отметка точки",
                         [](HistoryTest& t) {
                             t.view().simulateLButtonDown({510, 330});
                         }}, // the fifth
                    Step{"удаление точки",
                         [](HistoryTest& t) { t.frame().ExecuteCommand(QuellorCommands::DeletePoint); }},
                    Step{"удаление всех точек",
                         [](HistoryTest& t) { t.frame().ExecuteCommand(QuellorCommands::DeleteAllPoints); }}),
    [](const testing::TestParamInfo<Step>& info) { return "step" + std::to_string(info.index); });

// OK with the values as they are: no reset, no step, the saved study stays unmodified.
TEST_F(HistoryTest, UnchangedOkChangesNothing) {
    MarkFour();
    EnterPotentials("1200");
    ASSERT_TRUE(frame().OnFileSave());
    const CQuellorDoc before = doc();
    ScopedModalRunner line(
        As<CParametersOfWiresDialog>([](CParametersOfWiresDialog& dlg) { dlg.ClickButton(IDOK); }));
    frame().ExecuteCommand(QuellorCommands::LineParameters);
    ScopedModalRunner field(As<CFW>([](CFW& dlg) { dlg.ClickButton(IDOK); }));
    frame().ExecuteCommand(QuellorCommands::WorkFieldSize);
    EXPECT_TRUE(doc() == before);
    EXPECT_FALSE(doc().m_modified);
    EXPECT_EQ(app->history().stack().count(), 5);
    EXPECT_EQ(Caption(), "study.qlr - Quellor");
    EXPECT_TRUE(frame().statusBar()->currentMessage().isEmpty());
}

// A new line clears the marks and entries in one step; the status bar says so and how to get them back.
TEST_F(HistoryTest, ClearingLineIsToldAndUndoneInOneStep) {
    MarkFour();
    EnterPotentials("1200");
    const CQuellorDoc before = doc();
    ScopedModalRunner line(As<CParametersOfWiresDialog>([](CParametersOfWiresDialog& dlg) {
        dlg.SetDlgItemText(1000, "2.5");
        dlg.ClickButton(IDOK);
    }));
    frame().ExecuteCommand(QuellorCommands::LineParameters);
    EXPECT_EQ(doc().m_markCount, 0);
    EXPECT_EQ(frame().statusBar()->currentMessage(),
              "Новые параметры линии: удалены отмеченные точки (4), введённые потенциалы и их оценки. Ctrl+Z "
              "вернёт их.");
    frame().ExecuteCommand(StandardCommand::EditUndo);
    EXPECT_TRUE(doc() == before);
    // The note is not left standing over what undo brought back, nor redo took again.
    EXPECT_EQ(frame().statusBar()->currentMessage(), "Отменено: изменение параметров линии");
    frame().ExecuteCommand(StandardCommand::EditRedo);
    EXPECT_EQ(doc().m_markCount, 0);
    EXPECT_EQ(frame().statusBar()->currentMessage(), "Повторено: изменение параметров линии");
}

// Each status message is said: the status bar takes it as its accessible name, whose change a screen
// reader announces (over the bus: tests/quellor/atspi_screen_reader.py).
TEST_F(HistoryTest, StatusMessagesAreAnnounced) {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(frame().statusBar());
    EXPECT_EQ(bar->text(QAccessible::Name), "Status"); // the framework's text, English in the C locale
    MarkFour();
    frame().ExecuteCommand(StandardCommand::EditUndo);
    EXPECT_EQ(bar->text(QAccessible::Name), "Отменено: отметка точки");
}

// Saving makes the state clean; undoing back to it clears the mark, undoing past it sets it again;
// New starts an empty history.
TEST_F(HistoryTest, ModifiedMarkFollowsTheSavedState) {
    EXPECT_EQ(ItemText(StandardCommand::EditUndo), "&Отменить	Ctrl+Z (grey)");
    view().simulateLButtonDown({300, 200});
    EXPECT_EQ(Caption(), "Безымянный* - Quellor");
    ASSERT_TRUE(frame().OnFileSave());
    EXPECT_EQ(Caption(), "study.qlr - Quellor");
    view().simulateLButtonDown({500, 250});
    EXPECT_EQ(Caption(), "study.qlr* - Quellor");
    frame().ExecuteCommand(StandardCommand::EditUndo);
    EXPECT_EQ(Caption(), "study.qlr - Quellor");
    EXPECT_FALSE(doc().m_modified);
    frame().ExecuteCommand(StandardCommand::EditUndo);
    EXPECT_EQ(Caption(), "study.qlr* - Quellor");
    EXPECT_EQ(doc().m_markCount, 0);
    frame().ExecuteCommand(StandardCommand::FileNew); // the save prompt answers No
    EXPECT_EQ(ItemText(StandardCommand::EditUndo), "&Отменить	Ctrl+Z (grey)");
    EXPECT_EQ(ItemText(StandardCommand::EditRedo), "&Повторить	Ctrl+Y (grey)");
    EXPECT_EQ(Caption(), "Безымянный - Quellor");
}

// Ctrl+Y and Ctrl+Shift+Z redo, Ctrl+Z undoes.
TEST_F(HistoryTest, Accelerators) {
    std::map<QKeySequence, int> keys;
    for (const Accelerator& accelerator : QuellorCommands::Accelerators())
        keys[accelerator.keys] = accelerator.id;
    EXPECT_EQ(keys[QKeySequence("Ctrl+Z")], StandardCommand::EditUndo);
    EXPECT_EQ(keys[QKeySequence("Ctrl+Y")], StandardCommand::EditRedo);
    EXPECT_EQ(keys[QKeySequence("Ctrl+Shift+Z")], StandardCommand::EditRedo);
}

// Open asks about the modified study before its file dialog; probing and viewing are no steps.
TEST_F(HistoryTest, OpenAsksToSaveBeforeTheFileDialog) {
    view().simulateMouseMove({400, 300});
    frame().ExecuteCommand(QuellorCommands::RestorePicture);
    EXPECT_FALSE(app->history().stack().canUndo());
    view().simulateLButtonDown({300, 200});
    frame().ExecuteCommand(StandardCommand::FileOpen);
    EXPECT_EQ(events, QStringList({"ask save: Save changes to Безымянный?", "ask open"}));
}

TEST(TitlePicture, ClicksMarkNothing) {
    CQuellorDoc doc;
    doc.OnNewDocument();
    StudyHistory history(doc);
    CQuellorView view(doc);
    view.m_history = &history;
    view.setClientSize(1000, 700);
    view.simulateLButtonDown({500, 350});
    EXPECT_EQ(doc.m_markCount, 0);
    EXPECT_FALSE(history.stack().canUndo());
    view.OnStartWork();
    view.simulateLButtonDown({500, 350});
    EXPECT_EQ(doc.m_markCount, 1);
    EXPECT_TRUE(history.stack().canUndo());
}

} // namespace
