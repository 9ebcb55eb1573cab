// Mutavi in each language, as its catalogues make it: C shows the source texts (the framework's and
// Mutavi's English, the quiz's Russian), Russian translates the English ones and English the quiz's;
// every dialog stays sound (its texts whole in their controls) in each language.
#include "AboutDlg.h"
#include "DialogChecks.h"
#include "JournalPlot.h"
#include "JournalPlotDrawing.h"
#include "JournalWindow.h"
#include "Language.h"
#include "MainFrm.h"
#include "MessageBox.h"
#include "Mutavi.h"
#include "MutaviDoc.h"
#include "MutaviView.h"
#include "Params.h"
#include "RecordingCanvas.h"
#include "Start.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Rows are filled by position, so a new field needs its value at the same place in each row of
// kLanguages; one left out at the end becomes a null pointer, which QString::fromUtf8 turns into
// an empty string. The narrow literals hold UTF-8, hence the fromUtf8 wherever a field is
// compared.
struct LanguageCase {
    const char* language;
    const char* lockedTitle;   // the view's title while the quiz is not passed
    QStringList menus;         // the first two menu titles
    const char* startItem;     // the first item of the file menu
    const char* question;      // the quiz's first heading
    const char* option;        // its first option
    const char* paramsCaption; // the parameter dialog
    const char* lengthLabel;   // its coil length label
    const char* message;       // the message of parameters that give no reading
    const char* scaleColumn;   // the journal window's column of the scale length
    const char* guide;         // the guide F1 shows
    const char* refusal;       // why a file of no JSON is not a journal, after "PATH: "
    const char* legend;        // the legend of a measured series (R 4 cm, W 670, U1 100 V, ω 314, scale 20)
};

// Comparisons are exact, trailing spaces and the & of mnemonics included, so a text changed in a
// dialog or a catalogue has to change here too.
const LanguageCase kLanguages[] = {
    {"C",
     "INVESTIGATION OF MUTUAL INDUCTIVITY",
     {"&File", "&Edit"},
     "&Start",
     "1. Укажите вопрос, на который можно дать отрицательный ответ (нет) ",
     "1.1. Зависит ли взаимная индуктивность от расстояния между катушками?",
     "Setting of Parameters",
     "lenght (cm) = ",
     "You should change the parameters",
     "Scale (cm)",
     ":/mutavi/guide_en.html",
     "not a Mutavi journal (no JSON text)",
     "Measured: R = 4 cm, W = 670, U1 = 100 V, ω = 314 1/s, scale 20 cm"},
    {"ru",
     "ИССЛЕДОВАНИЕ ВЗАИМНОЙ ИНДУКТИВНОСТИ",
     {"&Файл", "&Правка"},
     "&Начать",
     "1. Укажите вопрос, на который можно дать отрицательный ответ (нет) ",
     "1.1. Зависит ли взаимная индуктивность от расстояния между катушками?",
     "Задание параметров",
     "длина (см) = ",
     "Измените параметры",
     "Шкала (см)",
     ":/mutavi/guide_ru.html",
     "не журнал Mutavi (нет текста JSON)",
     "Измерено: R = 4 см, W = 670, U1 = 100 В, ω = 314 1/с, шкала 20 см"},
    {"en",
     "INVESTIGATION OF MUTUAL INDUCTANCE",
     {"&File", "&Edit"},
     "&Start",
     "1. Choose the question to which the answer is negative (no) ",
     "1.1. Does the mutual inductance depend on the distance between the coils?",
     "Parameters",
     "length (cm) = ",
     "Change the parameters",
     "Scale (cm)",
     ":/mutavi/guide_en.html",
     "not a Mutavi journal (no JSON text)",
     "Measured: R = 4 cm, W = 670, U1 = 100 V, ω = 314 1/s, scale 20 cm"},
};

// Each TEST_P below runs once for each row: five tests by three languages make fifteen.
class LanguageTest : public testing::TestWithParam<LanguageCase> {
protected:
    // The catalogue goes in before the test body builds its windows, so texts taken at
    // construction are already in the row's language.
    void SetUp() override { Language::Install(GetParam().language, "mutavi"); }
    // Runs after the body's own objects are gone, even when an ASSERT left the body early, and
    // puts the source texts back for the tests that follow in the same process.
    void TearDown() override { Language::Install("C", "mutavi"); }

    // Finds a text by the exact top left corner of its rectangle; the first match wins and nullptr
    // means none. The pointer leads into the recording, so it must not outlive it.
    static const DrawCall* TextAt(const Recording& recording, int x, int y) {
        for (const DrawCall& call : recording)
            if (call.kind == DrawCall::Kind::Text && call.rect.left == x && call.rect.top == y)
                return &call;
        return nullptr;
    }
};

QStringList Labels(const Dialog& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts.append(label->text());
    return texts;
}

TEST_P(LanguageTest, MenusAndTheLockedView) {
    const LanguageCase& c = GetParam();
    CMutaviApp app;
    ASSERT_TRUE(app.InitInstance());
    const QList<QMenu*> popups = app.frame()->popups();
    // Guards the two indexed reads below.
    ASSERT_GE(popups.size(), 2);
    EXPECT_EQ((QStringList{popups[0]->title(), popups[1]->title()}), c.menus);
    EXPECT_EQ(MainFrame::ShownText(popups[0]->actions().first()), QString::fromUtf8(c.startItem));
    EXPECT_EQ(CMainFrame::Settings().guideResource, QString::fromUtf8(c.guide));
    app.frame()->hide();

    CMutaviView view;
    view.setClientSize(900, 600);
    Recording recording;
    // The recording is attached just before the repaint and detached right after, so it holds what
    // was drawn in between.
    view.setRecording(&recording);
    view.invalidate();
    view.setRecording(nullptr);
    // The title is looked up by its place, not its words, which differ by language; moving it in
    // the view means changing 200, 60 here. This view was never activated, so it shows the locked
    // title.
    const DrawCall* title = TextAt(recording, 200, 60);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, QString::fromUtf8(c.lockedTitle));
}

TEST_P(LanguageTest, QuizParametersAndMessage) {
    const LanguageCase& c = GetParam();
    CStartDlg quiz;
    quiz.Open();
    EXPECT_EQ(quiz.Item<QLineEdit>(CStartDlg::kEditQuestion)->text(), QString::fromUtf8(c.question));
    EXPECT_EQ(quiz.Item<QLineEdit>(CStartDlg::kEditVariant1)->text(), QString::fromUtf8(c.option));
    quiz.ClickButton(IDCANCEL);

    CMutaviView view;
    view.setClientSize(900, 600);
    CParamsDlg params(nullptr, &view);
    params.Open();
    EXPECT_EQ(params.windowTitle(), QString::fromUtf8(c.paramsCaption));
    // The list matches whole strings only, so a label that merely contains the expected text does
    // not count.
    EXPECT_TRUE(Labels(params).contains(QString::fromUtf8(c.lengthLabel)))
        << Labels(params).join('|').toStdString();
    params.ClickButton(IDCANCEL);

    // Has to exist before the bench is provoked below, as it collects the messages that are
    // checked at the end.
    MessageBoxLog log;
    view.SetActivated(1);
    // With both radii at 0 the parameters give no reading, which is what brings up the message;
    // the bench is unlocked first so that it takes the arrow key.
    view.model().m_radius1 = 0;
    view.model().m_radius2 = 0;
    view.invalidate();
    view.OnKeyDown(CMutaviView::kVirtualKeyRight);
    // Lets anything posted to the event loop run before the log is read.
    QCoreApplication::processEvents();
    ASSERT_FALSE(log.Messages().isEmpty());
    EXPECT_EQ(log.Messages().first(), QString::fromUtf8(c.message));
}

TEST_P(LanguageTest, JournalColumns) {
    JournalWindow window;
    // An empty journal is enough, since the headers are read from the model without any rows.
    window.Show(Journal(), JournalPlot());
    const QAbstractItemModel& table = *window.table()->model();
    QStringList columns;
    for (int c = 0; c < table.columnCount(); ++c)
        columns << table.headerData(c, Qt::Horizontal).toString();
    EXPECT_TRUE(columns.contains(QString::fromUtf8(GetParam().scaleColumn)))
        << columns.join('|').toStdString();
}

// The core's refusal of a journal and the plot's legend, as the student reads them.
TEST_P(LanguageTest, JournalRefusalAndLegend) {
    const LanguageCase& c = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath("bad.mtv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not json");
    // Closing flushes the buffered bytes, so the document reads the whole text and not an empty
    // file.
    file.close();
    CMutaviDoc doc;
    const QString problem = doc.OnOpenDocument(path);
    // Only the tail is compared, which leaves room for a lead-in before the path.
    EXPECT_TRUE(problem.endsWith(path + ": " + QString::fromUtf8(c.refusal))) << problem.toStdString();

    // These five values are the ones the legend spells out: radius 4 becomes "R = 4 cm" in English
    // and "R = 4 см" in Russian.
    JournalRow row;
    row.radius = 4;
    row.turns = 670;
    row.voltage1 = 100;
    row.omega = 314;
    row.scaleLength = 20;
    JournalPlot plot;
    // One point keeps the series from being empty; its numbers are not checked.
    plot.series.push_back({PlotSeries::Kind::Measured, JournalPlot::SeriesName(row), {{{4.29, 0.0093}}}});
    Recording recording;
    RecordingCanvas canvas(recording);
    JournalPlotDrawing::Draw(canvas, plot, {0, 0, 900, 600}, 16);
    QStringList texts;
    for (const DrawCall& call : recording)
        if (call.kind == DrawCall::Kind::Text)
            texts << call.text;
    // The legend has to be drawn as one text call; split over two, it would not be found.
    EXPECT_TRUE(texts.contains(QString::fromUtf8(c.legend))) << texts.join('|').toStdString();
}

TEST_P(LanguageTest, EveryDialogSound) {
    // Declared before the dialogs because the parameter dialog holds its address; locals go in
    // reverse order, so the view outlives them.
    CMutaviView view;
    std::unique_ptr<Dialog> dialogs[] = {std::make_unique<CAboutDlg>(nullptr), std::make_unique<CStartDlg>(),
                                         std::make_unique<CParamsDlg>(nullptr, &view)};
    for (const std::unique_ptr<Dialog>& dialog : dialogs) {
        dialog->Open();
        // Names the dialog in any failure reported by the check below.
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        ExpectSoundDialog(*dialog);
        dialog->ClickButton(IDCANCEL);
    }
}

// The language becomes the end of the test's name, as in Languages/LanguageTest.JournalColumns/ru.
// GoogleTest wants these unique and made of letters, digits or underscores, so a row "ru-RU" would
// not do.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<LanguageCase>& info) {
                             return std::string(info.param.language);
                         });

} // namespace
