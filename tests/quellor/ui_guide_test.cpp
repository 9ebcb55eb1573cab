// The guide (F1) in each language (Russian's under the C locale) names only what Quellor has in that
// language: its menu paths and items from the command tables (and served by the frame's command table), its
// shortcuts from the accelerators, its quoted texts from the catalogues; the names the guides once had are
// caught.
#include "GuideChecks.h"
#include "Language.h"
#include "MainFrm.h"
#include "Quellor.h"
#include "QuellorCommands.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class GuideTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { Language::Install(GetParam(), "quellor"); }
    void TearDown() override { Language::Install("C", "quellor"); }

    static QString Guide() {
        QFile file(QuellorCommands::GuideResource(GetParam()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        return QString::fromUtf8(file.readAll());
    }
    QStringList Problems(const QString& html) {
        return GuideProblems(html, QuellorCommands::Menu(), QuellorCommands::Accelerators(),
                             CatalogueTexts("quellor", GetParam()),
                             [this](int id) { return m_app.frame()->commands().Has(id); });
    }
    void MakeFrame() { m_app.CreateFrame(); }

    CQuellorApp m_app{QStringList()};
};

TEST_P(GuideTest, NamesOnlyWhatTheProgramHas) {
    MakeFrame();
    const QString html = Guide();
    const GuideNames names = MarkedNames(html);
    EXPECT_GE(names.menuPaths.size(), 20);
    EXPECT_GE(names.items.size(), 25);
    EXPECT_GE(names.keys.size(), 10);
    EXPECT_GE(names.messages.size(), 3);
    EXPECT_EQ(Problems(html).join('\n').toStdString(), "");
}

// The names the guides had before they were checked, each refused.
TEST_P(GuideTest, WrongNamesAreCaught) {
    MakeFrame();
    for (const char* wrong : {"<span class=\"menu\">LP → Line potential values</span>",
                              "<span class=\"menu\">Field Picture → Draw equipotential lines</span>",
                              "<span class=\"item\">Draw equipotential lines</span>",
                              "<span class=\"message\">You should change the parameters</span>",
                              "<kbd>Alt+L, S</kbd>", "<kbd>Ctrl+Q</kbd>"})
        EXPECT_EQ(Problems(QString::fromUtf8(wrong)).size(), 1) << wrong;
}

INSTANTIATE_TEST_SUITE_P(Languages, GuideTest, testing::Values("ru", "en", "C"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
