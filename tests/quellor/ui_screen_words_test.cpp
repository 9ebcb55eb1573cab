// No text of the other language on Quellor's screens: the words of its bitmaps (a table kept beside the
// generator, checked against the generator's source) and every text its view draws — the title, the work
// picture with marked points, the equipotential and the three vector plots — in Russian and in English.
#include "Language.h"
#include "QuellorCommands.h"
#include "QuellorDoc.h"
#include "QuellorView.h"
#include "ScreenWords.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>

namespace {

// Every text tools/QuellorResources.cpp draws into a bitmap, and the toolbar's captions: none, the
// pictures are free of words (the view and the frame write them in the program's language).
const std::set<QString> kBitmapTexts = {};

// The string literals the generator hands to drawText.
std::set<QString> GeneratorTexts(const char* file) {
    QFile source(QStringLiteral(LAB_TEST_DATA "/../tools/") + file);
    EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << file;
    const QString text = QString::fromUtf8(source.readAll());
    std::set<QString> texts;
    static const QRegularExpression call(QStringLiteral("drawText\\(([^;]*)\\);"));
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    for (const QRegularExpressionMatch& match : call.globalMatch(text))
        for (const QRegularExpressionMatch& quoted : literal.globalMatch(match.captured(1)))
            texts.insert(quoted.captured(1));
    return texts;
}

TEST(ScreenWordsTest, BitmapsHoldNoWords) {
    EXPECT_EQ(GeneratorTexts("QuellorResources.cpp"), kBitmapTexts);
    for (const QString& text : kBitmapTexts)
        for (const char* language : {"ru", "en"})
            EXPECT_EQ(ForeignWords(text, language).join(QChar(0x20)).toStdString(), "") << text.toStdString();
}

class ViewWordsTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { Language::Install(GetParam(), "quellor"); }
    void TearDown() override { Language::Install("C", "quellor"); }
};

TEST_P(ViewWordsTest, EveryTextTheViewDrawsIsOfTheLanguage) {
    const QString language = GetParam();
    CQuellorDoc doc;
    doc.OnNewDocument();
    CQuellorView view(doc);
    Recording recording;
    view.setRecording(&recording);
    for (const Size& size : {Size{1000, 600}, Size{2000, 1400}}) {
        view.setClientSize(size.width, size.height);
        view.OnStartWork();
        for (int i = 0; i < 6; ++i) // every fifth mark writes its potential
            view.simulateLButtonDown({size.width / 2 + 7 * i, size.height / 3});
        view.simulateMouseMove({size.width / 2, size.height / 2});
        for (void (CQuellorView::*command)() :
             {&CQuellorView::OnDrawEquipotentials, &CQuellorView::OnChargeVectors,
              &CQuellorView::OnImageVectors, &CQuellorView::OnResultantVectors})
            (view.*command)();
    }
    view.setRecording(nullptr);
    int texts = 0;
    for (const DrawCall& call : recording)
        if (call.kind == DrawCall::Kind::Text && !call.text.trimmed().isEmpty()) {
            ++texts;
            EXPECT_EQ(ForeignWords(call.text, language).join(QChar(0x20)).toStdString(), "")
                << call.text.toStdString();
        }
    EXPECT_GE(texts, 40);
    // The title picture's caption.
    CQuellorView title(doc);
    Recording titleCalls;
    title.setRecording(&titleCalls);
    title.setClientSize(865, 524);
    QStringList caption;
    for (const DrawCall& call : titleCalls)
        if (call.kind == DrawCall::Kind::Text)
            caption << call.text;
    ASSERT_FALSE(caption.isEmpty());
    EXPECT_EQ(ForeignWords(caption.join(' '), language).join(QChar(0x20)).toStdString(), "")
        << caption.join(' ').toStdString();
    // The toolbar's captions.
    for (const QString& text : QuellorCommands::Toolbar().captions)
        EXPECT_EQ(ForeignWords(text, language).join(QChar(0x20)).toStdString(), "") << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ViewWordsTest, testing::Values("ru", "en"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
