// Quellor in each language, as its catalogues make it: Russian and C show the source texts, English
// their translation; the framework's texts and Qt's own follow the language; every dialog stays sound
// (its texts whole in their controls) in each language.
#include "AboutDlg.h"
#include "CoeffDialog.h"
#include "DialogChecks.h"
#include "FW.h"
#include "Language.h"
#include "MainFrm.h"
#include "MessageBox.h"
#include "OutputFieldParameters.h"
#include "ParametersOfWiresDialog.h"
#include "PotentialDialog.h"
#include "Pt_TestDialog.h"
#include "Quellor.h"
#include "QuellorDoc.h"
#include "QuellorDocCommands.h"
#include "QuellorView.h"
#include "StandardCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct LanguageCase {
    const char* language;
    const char* fieldCaption; // the work field dialog
    const char* xMinLabel;    // its first label
    const char* notANumber;   // the message of an entry that is no number
    const char* outOfRange;   // the message of an Xmin beyond 0..1000
    QStringList menus;        // the first three menu titles
    const char* newItem;      // the first item of the file menu
    const char* saveQuestion; // the save prompt of a modified untitled study
    const char* caption;      // the frame's caption of a new study: in the language of the menus
    const char* qtButton;     // Qt's own "Cancel" button
    const char* guide;        // the guide F1 shows
    const char* groundWire;   // line dialog's refusal of wire 1 at y = 0.01 m (radius 0.02 m)
    const char* emptyStudy;   // the refusal of an empty study file on Open, after "path: "
    const char* undoneMark;   // the status bar after Ctrl+Z took a marked point back
    const char* redoneMark;   // and after Ctrl+Y marked it again
};

const LanguageCase kLanguages[] = {
    {"C",
     "Размер Рабочего Поля",
     "Xmin (м) =",
     "Please enter a number.",
     "Please enter a number between 0 and 1000.",
     {"&Файл  ", "&Правка  ", "&Вид  "},
     "&Новый\tCtrl+N",
     "Save changes to Безымянный?",
     "Безымянный - Quellor",
     "Cancel",
     ":/quellor/res/guide_ru.html",
     "Провод 1 касается земли: его высота Y = 0.01 м не больше радиуса r = 0.02 м. Высота провода должна "
     "быть "
     "больше радиуса.",
     "файл пуст",
     "Отменено: отметка точки",
     "Повторено: отметка точки"},

    {"ru",
     "Размер Рабочего Поля",
     "Xmin (м) =",
     "Введите число.",
     "Введите число от 0 до 1000.",
     {"&Файл  ", "&Правка  ", "&Вид  "},
     "&Новый\tCtrl+N",
     "Сохранить изменения в Безымянный?",
     "Безымянный - Quellor",
     "Отмена",
     ":/quellor/res/guide_ru.html",
     "Провод 1 касается земли: его высота Y = 0.01 м не больше радиуса r = 0.02 м. Высота провода должна "
     "быть "
     "больше радиуса.",
     "файл пуст",
     "Отменено: отметка точки",
     "Повторено: отметка точки"},

    {"en",
     "Work Field Size",
     "Xmin (m) =",
     "Please enter a number.",
     "Please enter a number between 0 and 1000.",
     {"&File  ", "&Edit  ", "&View  "},
     "&New\tCtrl+N",
     "Save changes to Untitled?",
     "Untitled - Quellor",
     "Cancel",
     ":/quellor/res/guide_en.html",
     "Wire 1 touches the ground: its height Y = 0.01 m is not greater than the radius r = 0.02 m. The height "
     "of a "
     "wire must be greater than the radius.",
     "the file is empty",
     "Undone: marking a point",
     "Redone: marking a point"},
};

class LanguageTest : public testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override {
        QCoreApplication::setOrganizationName("Local AppWizard-Generated Applications");
        QCoreApplication::setApplicationName("Quellor");
        QSettings().clear();
        Language::Install(GetParam().language, "quellor");
    }
    void TearDown() override { Language::Install("C", "quellor"); }
};

QStringList Labels(const Dialog& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts.append(label->text());
    return texts;
}

TEST_P(LanguageTest, DialogAndItsMessages) {
    const LanguageCase& c = GetParam();
    MessageBoxLog messages;
    CFW dlg;
    dlg.Open();
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.fieldCaption));
    EXPECT_TRUE(Labels(dlg).contains(QString::fromUtf8(c.xMinLabel))) << Labels(dlg).join('|').toStdString();
    dlg.SetDlgItemText(CFW::kEditXMin, "x");
    dlg.ClickButton(IDOK);
    dlg.SetDlgItemText(CFW::kEditXMin, "1000,5");
    dlg.ClickButton(IDOK);
    EXPECT_EQ(messages.Messages(),
              (QStringList{QString::fromUtf8(c.notANumber), QString::fromUtf8(c.outOfRange)}));
    dlg.SetDlgItemText(CFW::kEditXMin, "2,5"); // the decimal comma in every language
    dlg.ClickButton(IDOK);
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.m_xMin, 2.5f);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.qtButton));
}

TEST_P(LanguageTest, MenusAndSavePrompt) {
    const LanguageCase& c = GetParam();
    CQuellorApp app{QStringList()};
    app.CreateFrame();
    QStringList questions;
    app.frame()->prompts().askSave = [&questions](const QString& text) {
        questions.append(text);
        return QMessageBox::Cancel;
    };
    QStringList titles;
    for (QMenu* menu : app.frame()->popups())
        titles.append(menu->title());
    ASSERT_GE(titles.size(), 3);
    EXPECT_EQ(titles.mid(0, 3), c.menus);
    EXPECT_EQ(MainFrame::ShownText(app.frame()->popups().first()->actions().first()),
              QString::fromUtf8(c.newItem));
    EXPECT_EQ(app.frame()->windowTitle().remove(QStringLiteral("[*]")), QString::fromUtf8(c.caption));
    CQuellorView& view = *app.view();
    view.setClientSize(1000, 700);
    view.OnStartWork();
    view.simulateLButtonDown({400, 300});
    app.frame()->ExecuteCommand(StandardCommand::FileNew);
    EXPECT_EQ(questions, QStringList{QString::fromUtf8(c.saveQuestion)});
    EXPECT_EQ(CMainFrame::Settings().guideResource, QString::fromUtf8(c.guide));
}

// The status bar names the step that undo or redo has just done, and a new step clears it.
TEST_P(LanguageTest, StatusFollowsUndoAndRedo) {
    const LanguageCase& c = GetParam();
    CQuellorApp app{QStringList()};
    app.CreateFrame();
    CQuellorView& view = *app.view();
    view.setClientSize(1000, 700);
    view.OnStartWork();
    view.simulateLButtonDown({400, 300});
    const QStatusBar& status = *app.frame()->statusBar();
    EXPECT_TRUE(status.currentMessage().isEmpty());
    app.frame()->ExecuteCommand(StandardCommand::EditUndo);
    EXPECT_EQ(status.currentMessage(), QString::fromUtf8(c.undoneMark));
    app.frame()->ExecuteCommand(StandardCommand::EditRedo);
    EXPECT_EQ(status.currentMessage(), QString::fromUtf8(c.redoneMark));
    app.frame()->ExecuteCommand(StandardCommand::EditRedo); // nothing to redo: nothing said
    EXPECT_EQ(status.currentMessage(), QString::fromUtf8(c.redoneMark));
    view.simulateLButtonDown({420, 320});
    EXPECT_TRUE(status.currentMessage().isEmpty());
}

// The core's refusals as the user sees them: the line dialog's (it stays open) and a study's on Open.
TEST_P(LanguageTest, CoreRefusals) {
    const LanguageCase& c = GetParam();
    {
        CQuellorDoc doc;
        doc.OnNewDocument();
        MessageBoxLog messages;
        ScopedModalRunner runner([](Dialog& dialog) {
            dialog.SetDlgItemText(1003, "0.01"); // y of wire 1
            dialog.ClickButton(IDOK);
            EXPECT_FALSE(dialog.IsEnded());
            dialog.ClickButton(IDCANCEL);
        });
        QuellorDocCommands(doc, nullptr).OnLineParameters();
        EXPECT_EQ(messages.Messages(), QStringList{QString::fromUtf8(c.groundWire)});
    }
    QTemporaryDir folder;
    const QString empty = folder.filePath("empty.qlr");
    QFile file(empty);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    CQuellorApp app{QStringList{empty}};
    app.CreateFrame();
    QStringList errors;
    app.frame()->prompts().showError = [&errors](const QString& text) { errors.append(text); };
    app.OpenCommandLineFile();
    EXPECT_EQ(errors, QStringList{empty + ": " + QString::fromUtf8(c.emptyStudy)});
}

template <class D> std::function<std::unique_ptr<Dialog>()> Maker() {
    return [] { return std::make_unique<D>(); };
}

TEST_P(LanguageTest, EveryDialogSound) {
    const std::function<std::unique_ptr<Dialog>()> makers[] = {Maker<CAboutDlg>(),
                                                               Maker<CParametersOfWiresDialog>(),
                                                               Maker<CFW>(),
                                                               Maker<CPotentialDialog>(),
                                                               Maker<CPt_TestDialog>(),
                                                               Maker<CCoeffDialog>(),
                                                               Maker<COutputFieldParameters>()};
    for (const auto& make : makers) {
        const std::unique_ptr<Dialog> dialog = make();
        dialog->Open();
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        ExpectSoundDialog(*dialog);
        dialog->ClickButton(IDCANCEL);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<LanguageCase>& info) {
                             return std::string(info.param.language);
                         });

} // namespace
