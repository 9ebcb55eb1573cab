// No text of the other language on Mutavi's screens: the texts of its bitmaps (as the generator lists
// them beside the bitmaps, mutavi/res/bitmap-words.txt) and every text its views draw — the locked
// screen, the bench in both models, the photograph, the scheme, the formula sheet and the journal's
// plot — in Russian and in English.
#include "BenchLayout.h"
#include "CoilModel.h"
#include "JournalPlot.h"
#include "JournalPlotDrawing.h"
#include "Language.h"
#include "MutaviView.h"
#include "RecordingCanvas.h"
#include "ScreenWords.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QString SourceFile(const QString& path) {
    QFile file(QStringLiteral(LAB_TEST_DATA "/../") + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

TEST(ScreenWordsTest, TheRuleItself) {
    EXPECT_EQ(ForeignWords("Измерено: R = 4 см, U1 = 100 В, V2, k² = 0.7, f(k²), PDF", "ru")
                  .join(QChar(0x20))
                  .toStdString(),
              "");
    EXPECT_EQ(ForeignWords("Measured: R = 4 cm, ~220 V", "ru"), (QStringList{"Measured", "cm", "V"}));
    EXPECT_EQ(ForeignWords("Scheme of the experiment", "en").join(QChar(0x20)).toStdString(), "");
    EXPECT_EQ(ForeignWords("Схема of the experiment", "en"), QStringList{"Схема"});
}

// Every bitmap is listed, and each of its texts is a symbol, a letter of a quantity or a number, so it
// stands in a screen of either language; the generator writes no text but through its one recorder.
TEST(ScreenWordsTest, BitmapsHoldNoWords) {
    const QStringList lines = SourceFile("mutavi/res/bitmap-words.txt").split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 14);
    int texts = 0;
    for (const QString& line : lines) {
        const QStringList fields = line.split('\t');
        for (const QString& text : fields.mid(1)) {
            ++texts;
            for (const char* language : {"ru", "en"})
                EXPECT_EQ(ForeignWords(text, language).join(QChar(0x20)).toStdString(), "")
                    << fields[0].toStdString() << ": " << text.toStdString();
        }
    }
    EXPECT_GE(texts, 20);
    EXPECT_EQ(SourceFile("tools/MutaviResources.cpp").count("drawText("), 2);
    EXPECT_EQ(SourceFile("tools/QuellorResources.cpp").count("drawText("), 0);
}

class ViewWordsTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { Language::Install(GetParam(), "mutavi"); }
    void TearDown() override { Language::Install("C", "mutavi"); }

    static void Record(CMutaviView& view, Recording& recording) {
        view.setRecording(&recording);
        view.invalidate();
        view.setRecording(nullptr);
    }
};

TEST_P(ViewWordsTest, EveryTextTheViewsDrawIsOfTheLanguage) {
    const QString language = GetParam();
    Recording recording;
    CMutaviView view;
    for (const Size& size : {Size{1000, 700}, Size{1800, 1100}}) {
        view.setClientSize(size.width, size.height);
        view.SetActivated(0);
        Record(view, recording); // locked
        view.SetActivated(1);
        view.model().m_voltage1 = 100;
        view.model().m_current1 = 0.95;
        Record(view, recording); // the bench
        view.SetExactModel(true);
        Record(view, recording);
        view.SetExactModel(false);
        for (void (CMutaviView::*command)() :
             {&CMutaviView::OnImage, &CMutaviView::OnScheme, &CMutaviView::OnGraphsAndFormulas}) {
            (view.*command)();
            Record(view, recording);
        }
        view.OnCloseAllImages();
    }
    // The journal's plot: a measured series of each model, the course's and Maxwell's curves.
    Journal journal;
    for (bool exact : {false, true}) {
        JournalRow row;
        row.distance = 4.29;
        row.voltage1 = 100;
        row.omega = 314;
        row.current1 = 0.95;
        row.voltage2 = 2.8;
        row.mutual = 0.0093;
        row.radius = 4;
        row.turns = 670;
        row.scaleLength = 20;
        row.exactModel = exact;
        journal.Add(row);
    }
    RecordingCanvas canvas(recording);
    JournalPlotDrawing::Draw(canvas, JournalPlot::Build(journal, view.model(), view.layout()),
                             {0, 0, 900, 600}, 16);
    int texts = 0;
    for (const DrawCall& call : recording)
        if (call.kind == DrawCall::Kind::Text && !call.text.trimmed().isEmpty()) {
            ++texts;
            EXPECT_EQ(ForeignWords(call.text, language).join(QChar(0x20)).toStdString(), "")
                << call.text.toStdString();
        }
    EXPECT_GE(texts, 40);
}

INSTANTIATE_TEST_SUITE_P(Languages, ViewWordsTest, testing::Values("ru", "en"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
