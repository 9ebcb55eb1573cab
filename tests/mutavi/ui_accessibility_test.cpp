// What a screen reader reads of Mutavi: the parameter dialog's and the quiz's controls by their labels,
// the quiz's answer buttons described by their options, and the bench's readings U1, I1, U2 and X.
#include "MutaviView.h"
#include "Params.h"
#include "Start.h"

#include <QAccessible>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

QString Text(QWidget* widget, QAccessible::Text t) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(t) : QString();
}

void ExpectNames(const Dialog& dialog, const std::vector<std::pair<int, const char*>>& names) {
    for (const auto& [id, name] : names)
        EXPECT_EQ(Text(dialog.GetDlgItem(id), QAccessible::Name), QString::fromUtf8(name))
            << "dialog " << dialog.Template().id << ", control " << id;
}

TEST(MutaviAccessibility, TheParameterDialogsControlsAreNamedByTheirLabels) {
    CMutaviView view;
    CParamsDlg dialog(nullptr, &view);
    using enum CParamsDlg::Control;
    ExpectNames(dialog, {{kEditU1, "U1 (V)"},
                         {kSliderU1, "U1 (V), slider"},
                         {kEditI1, "I1 (A)"},
                         {kEditOmega, "omega(rad/s)"},
                         {kSliderOmega, "omega(rad/s), slider"},
                         {kEditRadius, "rad1=rad2(cm)"},
                         {kSliderRadius, "rad1=rad2(cm), slider"},
                         {kEditTurns, "W1 = W2"},
                         {kSliderTurns, "W1 = W2, slider"},
                         {kEditL1, "L1"},
                         {kEditR1, "R1"},
                         {kRadio10, "lenght (cm), 10"},
                         {kRadio20, "lenght (cm), 20"},
                         {kRadio30, "lenght (cm), 30"}});
}

TEST(MutaviAccessibility, TheQuizsAnswerButtonsCarryTheirOptions) {
    CStartDlg dialog;
    dialog.Initialize();
    using enum CStartDlg::Control;
    ExpectNames(dialog, {{kEditQuestion, "Question"},
                         {kEditVariant1, "Variant 1"},
                         {kEditVariant2, "Variant 2"},
                         {kEditVariant3, "Variant 3"},
                         {kRadio1, "Variants of answer, 1"},
                         {kRadio2, "Variants of answer, 2"},
                         {kRadio3, "Variants of answer, 3"}});
    for (int question : {1, 2}) {
        for (int option = 1; option <= 3; ++option) {
            QWidget* radio = dialog.GetDlgItem(kRadio1 + option - 1);
            EXPECT_EQ(Text(radio, QAccessible::Description), dialog.m_variantText[question][option])
                << "question " << question << ", option " << option;
            EXPECT_FALSE(Text(radio, QAccessible::Description).isEmpty());
        }
        dialog.OnNext();
    }
    // The verdict's lines stand in the options' edits; the buttons stay answer buttons, not its lines.
    while (dialog.m_current < 5)
        dialog.OnNext();
    for (int option = 1; option <= 3; ++option) {
        QWidget* radio = dialog.GetDlgItem(kRadio1 + option - 1);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(radio)->role(), QAccessible::RadioButton);
        EXPECT_EQ(Text(radio, QAccessible::Description), "") << option;
    }
    dialog.OnPrevious(); // back at the last question, its options described again
    EXPECT_EQ(Text(dialog.GetDlgItem(kRadio1), QAccessible::Description), dialog.m_variantText[4][1]);
}

// name → value of the view's children, in their order.
std::vector<std::pair<QString, QString>> Readings(CMutaviView& view) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    std::vector<std::pair<QString, QString>> readings;
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        EXPECT_EQ(child->role(), QAccessible::StaticText);
        readings.emplace_back(child->text(QAccessible::Name), child->text(QAccessible::Value));
    }
    return readings;
}

TEST(MutaviAccessibility, TheBenchsReadingsFollowTheCoil) {
    CMutaviView view;
    view.setClientSize(900, 600);
    view.invalidate();
    EXPECT_TRUE(Readings(view).empty()); // the locked screen has no meters
    view.SetActivated(1);
    view.model().m_voltage1 = 100;
    view.model().m_current1 = 0.954;
    view.model().m_omega = 314;
    view.invalidate();
    using Readout = std::vector<std::pair<QString, QString>>;
    const Readout start = Readings(view);
    ASSERT_EQ(start.size(), 4u);
    // Each meter by its quantity and unit, as the bench's labels and the guide say them.
    EXPECT_EQ(start[0], (std::pair<QString, QString>("U1, V", "100.00")));
    EXPECT_EQ(start[1], (std::pair<QString, QString>("I1, A", "0.95")));
    EXPECT_EQ(start[2].first, "U2, V");
    EXPECT_EQ(start[3].first, "X, cm");
    for (int i = 0; i < 10; ++i)
        view.OnKeyDown(CMutaviView::kVirtualKeyRight);
    const Readout moved = Readings(view);
    EXPECT_EQ(moved[3].second, "10.09"); // the bench shows "X =  10.09  "
    EXPECT_EQ(moved[2].second, QString::asprintf("%6.2f", view.model().m_voltage2).trimmed());
    EXPECT_NE(moved[2].second, start[2].second);
}

} // namespace
