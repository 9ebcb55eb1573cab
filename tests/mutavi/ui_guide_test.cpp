// The guide (F1) in each language names only what Mutavi has in that language: its menu paths and
// items from the command tables (and served by the frame's command table), its shortcuts from the
// accelerators and the menus' mnemonics, its quoted texts from the catalogues; the names the guides
// once had are caught. (Under the C locale the menus keep their original names, "GraphsAndFormulas",
// "SetPatameters", while the English guide names them as the English catalogue does.)
#include "GuideChecks.h"
#include "Language.h"
#include "MainFrm.h"
#include "Mutavi.h"
#include "MutaviCommands.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class GuideTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        Language::Install(GetParam(), "mutavi");
        ASSERT_TRUE(m_app.InitInstance());
        m_app.frame()->hide();
    }
    void TearDown() override { Language::Install("C", "mutavi"); }

    static QString Guide() {
        QFile file(MutaviCommands::GuideResource(GetParam()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        return QString::fromUtf8(file.readAll());
    }
    QStringList Problems(const QString& html) {
        return GuideProblems(html, MutaviCommands::Menu(), MutaviCommands::Accelerators(),
                             CatalogueTexts("mutavi", GetParam()),
                             [this](int id) { return m_app.frame()->commands().Has(id); });
    }

    CMutaviApp m_app;
};

TEST_P(GuideTest, NamesOnlyWhatTheProgramHas) {
    const QString html = Guide();
    const GuideNames names = MarkedNames(html);
    EXPECT_GE(names.menuPaths.size(), 15);
    EXPECT_GE(names.items.size(), 25);
    EXPECT_GE(names.keys.size(), 8);
    EXPECT_GE(names.messages.size(), 4);
    EXPECT_EQ(Problems(html).join('\n').toStdString(), "");
}

// The names the guides had before they were checked (the English ones refused in Russian too), and an
// item without a handler, each refused.
TEST_P(GuideTest, WrongNamesAreCaught) {
    for (const char* wrong :
         {"<span class=\"menu\">Parameters → SetPatameters</span>",
          "<span class=\"item\">GraphsAndFormulas</span>", "<span class=\"item\">Close_All_Images</span>",
          "<span class=\"message\">You should change the parameters</span>",
          "<span class=\"item\">Cut</span>", "<kbd>Ctrl+Q</kbd>"})
        EXPECT_EQ(Problems(QString::fromUtf8(wrong)).size(), 1) << wrong;
    if (QString(GetParam()) == "ru") {
        EXPECT_EQ(Problems("<kbd>Alt+F, S</kbd>").size(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GuideTest, testing::Values("ru", "en"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
