// Every dialog as the student sees it: opened after its data exchange with the longest values its
// members can show, in Russian and in English, on the test's screen (the default one, a 1024 × 768 one
// and one at two device pixels per pixel, see tests/CMakeLists.txt): the template's arrangement kept,
// every text and value whole, the dialog on its screen.
#include <AboutDlg.h>
#include <CoeffDialog.h>
#include <DialogChecks.h>
#include <DialogRelations.h>
#include <FW.h>
#include <Language.h>
#include <OutputFieldParameters.h>
#include <ParametersOfWiresDialog.h>
#include <PotentialDialog.h>
#include <Pt_TestDialog.h>

#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The longest texts of the members' formats: six significant digits of a float ("%.*g", 6) and
// fifteen of a double, each with sign and the longest exponent; the loss power of the default line.
constexpr float kLongFloat = -1.23457e-38f;            // "-1.23457e-38"
constexpr double kLongDouble = -1.23456789012345e-300; // "-1.23456789012345e-300"
constexpr double kLossPower = 6.34550678992176e-05;

struct DialogCase {
    int id;
    std::function<std::unique_ptr<Dialog>()> make; // with its members filled
};

template <class D, class Fill> std::function<std::unique_ptr<Dialog>()> Filled(Fill fill) {
    return [fill] {
        auto dialog = std::make_unique<D>();
        fill(*dialog);
        return dialog;
    };
}

const DialogCase kDialogs[] = {
    {100, Filled<CAboutDlg>([](CAboutDlg&) {})},
    {130, Filled<CParametersOfWiresDialog>([](CParametersOfWiresDialog& d) {
         for (float* value : {&d.m_x1, &d.m_x2, &d.m_x3, &d.m_y1, &d.m_y2, &d.m_y3, &d.m_pt1, &d.m_pt2,
                              &d.m_pt3, &d.m_radius, &d.m_pointX, &d.m_pointY})
             *value = kLongFloat;
     })},
    {131, Filled<CFW>([](CFW& d) {
         for (float* value : {&d.m_xMin, &d.m_xMax, &d.m_yMin, &d.m_yMax})
             *value = kLongFloat;
     })},
    {132, Filled<CPotentialDialog>([](CPotentialDialog& d) {
         d.m_minPotential = d.m_maxPotential = kLongFloat;
         for (float& value : d.m_linePotential)
             value = kLongFloat;
     })},
    {133, Filled<CPt_TestDialog>([](CPt_TestDialog& d) {
         d.m_minPotential = d.m_maxPotential = kLongFloat;
         for (float& value : d.m_linePotential)
             value = kLongFloat;
     })},
    {134, Filled<CCoeffDialog>([](CCoeffDialog& d) {
         for (int i = 1; i <= 3; ++i) {
             d.m_tau[i] = kLongDouble;
             for (int j = 1; j <= 3; ++j)
                 d.m_alpha[i][j] = d.m_betta[i][j] = kLongDouble;
         }
     })},
    {136, Filled<COutputFieldParameters>([](COutputFieldParameters& d) {
         d.m_energy = kLongDouble;
         d.m_lossPower = kLossPower;
         d.m_pointPotential = kLongFloat;
     })},
};

class DialogLayoutTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { Language::Install(GetParam(), "quellor"); }
    void TearDown() override { Language::Install("C", "quellor"); }
};

TEST_P(DialogLayoutTest, EveryDialogKeepsItsTemplateWithItsValuesWhole) {
    for (const DialogCase& c : kDialogs) {
        const std::unique_ptr<Dialog> dialog = c.make();
        dialog->Open();
        ExpectDialogAsShown(*dialog);
        ExpectSoundDialog(*dialog);
        dialog->ClickButton(IDCANCEL);
    }
}

// The values are shown as their formats write them, whole: dialog 136's loss power included.
TEST_P(DialogLayoutTest, LongValuesShownAsWritten) {
    const std::unique_ptr<Dialog> output = kDialogs[6].make();
    output->Open();
    EXPECT_EQ(output->GetDlgItemText(COutputFieldParameters::kEditEnergy), "-1.23456789012345e-300");
    EXPECT_EQ(output->GetDlgItemText(COutputFieldParameters::kEditLossPower), "6.34550678992176e-05");
    EXPECT_EQ(output->GetDlgItemText(COutputFieldParameters::kEditPointPotential), "-1.23457e-38");
    output->ClickButton(IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogLayoutTest, testing::Values("ru", "en"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
