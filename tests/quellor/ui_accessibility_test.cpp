// What a screen reader reads of Quellor: every named control of every dialog by its label, the
// toolbar's buttons and its context-menu entry, and the view's panel and legend with their values.
#include <CoeffDialog.h>
#include <FW.h>
#include <MainFrm.h>
#include <OutputFieldParameters.h>
#include <ParametersOfWiresDialog.h>
#include <PotentialDialog.h>
#include <Pt_TestDialog.h>
#include <Quellor.h>
#include <QuellorDoc.h>
#include <QuellorView.h>

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A case holds a factory and not a dialog, so the table can be built from copyable values and each
// dialog exists only while its own case runs.
struct NamesCase {
    std::function<std::unique_ptr<Dialog>()> make;
    std::vector<std::pair<int, const char*>> names; // control identifier, accessible name
};

// D needs a default constructor and Dialog as its base. Each call of the returned function makes a
// new dialog that the caller owns.
template <class D> std::function<std::unique_ptr<Dialog>()> Maker() {
    return [] { return std::make_unique<D>(); };
}

// A control that is missing or has no accessible interface gives an empty name, so the comparison
// fails with its message and nothing is dereferenced.
QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

TEST(QuellorAccessibility, EveryControlOfEveryDialogIsNamedByItsLabel) {
    using W = CParametersOfWiresDialog;
    using P = CPotentialDialog;
    using T = CPt_TestDialog;
    const NamesCase cases[] = {
        {Maker<W>(),
         {{W::kEditX1, "Первый Провод, X (м)"},
          {W::kEditY1, "Первый Провод, Y (м)"},
          {W::kEditPotential1, "Первый Провод, Pt (В)"},
          {W::kEditX2, "Второй Провод, X (м)"},
          {W::kEditY2, "Второй Провод, Y (м)"},
          {W::kEditPotential2, "Второй Провод, Pt (В)"},
          {W::kEditX3, "Третий Провод, X (м)"},
          {W::kEditY3, "Третий Провод, Y (м)"},
          {W::kEditPotential3, "Третий Провод, Pt (В)"},
          {W::kEditRadius, "Радиус Проводов (м)"},
          {W::kEditPointX, "Координаты Заданной Точки, X (м)"},
          {W::kEditPointY, "Координаты Заданной Точки, Y (м)"}}},
        {Maker<CFW>(),
         {{CFW::kEditXMin, "Xmin (м)"},
          {CFW::kEditXMax, "Xmax (м)"},
          {CFW::kEditYMin, "Ymin (м)"},
          {CFW::kEditYMax, "Ymax (м)"}}},
        {Maker<P>(),
         {{P::kEditMinPotential, "Минимальный потенциал"},
          {P::kEditMaxPotential, "Максимальный потенциал"},
          {P::kEditLinePotential1, "Потенциалы Линий, 1 (Min)"},
          {P::kEditLinePotential1 + 1, "Потенциалы Линий, 2"},
          {P::kEditLinePotential1 + 6, "Потенциалы Линий, 7"},
          {P::kEditLinePotential1 + 7, "Потенциалы Линий, 8 (Max)"}}},
        {Maker<T>(),
         {{T::kEditLinePotential1, "Потенциал Линии 1"},
          {T::kEditLinePotential1 + 3, "Потенциал Линии 4"},
          {T::kEditLinePotential8, "Потенциал Линии 8"},
          {T::kEditMaxPotential, "Максимальный Потенциал"},
          {T::kEditMinPotential, "Минимальный Потенциал"}}},
        {Maker<CCoeffDialog>(),
         {{CCoeffDialog::kListAlpha, "Потенциальные Коэффициенты"},
          {CCoeffDialog::kListBetta, "Емкостные Коэффициенты"},
          {CCoeffDialog::kListTau, "Линейные Плотности Зарядов"},
          {CCoeffDialog::kListCapacitance, "Собственные и Взаимные Емкости Проводов"}}},
        {Maker<COutputFieldParameters>(),
         {{COutputFieldParameters::kListConductance, "Проводимости"},
          {COutputFieldParameters::kListCurrent, "Токи Утечки"},
          {COutputFieldParameters::kEditEnergy, "Энергия Поля (Дж/м)"},
          {COutputFieldParameters::kEditLossPower, "Мощность Потерь (Вт/м)"},
          {COutputFieldParameters::kEditPointPotential, "Потенциал Заданной Точки (В)"}}},
    };
    for (const NamesCase& c : cases) {
        const std::unique_ptr<Dialog> dialog = c.make();
        // Initialize is enough to read the labels here; the dialog is not opened.
        dialog->Initialize();
        for (const auto& [id, name] : c.names)
            EXPECT_EQ(AccessibleName(dialog->GetDlgItem(id)), QString::fromUtf8(name))
                << "dialog " << dialog->Template().id << ", control " << id;
    }
}

TEST(QuellorAccessibility, ToolbarButtonsReadTheirCaptionsAndTheToolbarItsName) {
    // QSettings() picks its store by these two names, so they must be set before it is used.
    QCoreApplication::setOrganizationName("Local AppWizard-Generated Applications");
    QCoreApplication::setApplicationName("Quellor");
    // Settings left by an earlier run are dropped before the application and its frame are made,
    // so they cannot affect the result.
    QSettings().clear();
    CQuellorApp app{QStringList()};
    // The frame has to be created before app.frame() is asked for its toolbar.
    app.CreateFrame();
    QToolBar* toolBar = app.frame()->toolBar();
    ASSERT_NE(toolBar, nullptr);
    const char* const captions[] = {"Начать работу", "Удалить точку", "Удалить все точки"};
    const QList<QAction*> buttons = toolBar->actions();
    // The loop indexes the buttons and the captions together, so a different count must stop the
    // test.
    ASSERT_EQ(buttons.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // An action is not a widget. What a screen reader meets is the button that the toolbar
        // made for the action.
        QAccessibleInterface* button =
            QAccessible::queryAccessibleInterface(toolBar->widgetForAction(buttons[i]));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_EQ(button->text(QAccessible::Name), QString::fromUtf8(captions[i]));
    }
    // The frame's context menu: the toolbar's entry under its name.
    const std::unique_ptr<QMenu> menu(app.frame()->createPopupMenu());
    // Qt returns a null menu when there is nothing to list, and the loop below would dereference
    // it. The caller owns the menu, hence the unique_ptr.
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << action->text();
    // Comparing the whole list also fails on a second or an unnamed entry.
    EXPECT_EQ(entries, QStringList{QStringLiteral("Панель инструментов")});
}

// The view on a 1000 × 700 client: plot square (150, 0, 850, 700), 70 px per metre.
class ViewAccessibilityTest : public ::testing::Test {
protected:
    // OnStartWork takes the view from the title picture to the work picture. Without it the view
    // has no accessible children, as TheTitlePictureReadsNothing shows, and every lookup by name
    // would fail.
    void SetUp() override {
        doc.OnNewDocument();
        view.setClientSize(1000, 700);
        view.OnStartWork();
    }

    // Name → value of the view's children, in their order.
    std::vector<std::pair<QString, QString>> Children() {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
        std::vector<std::pair<QString, QString>> children;
        for (int i = 0; i < accessible->childCount(); ++i) {
            // Each child is checked in both directions, from parent to child by index and from
            // child back to its parent and index, because a screen reader walks the tree both
            // ways. ValueOf goes through here too, so each lookup repeats the checks.
            QAccessibleInterface* child = accessible->child(i);
            EXPECT_EQ(child->role(), QAccessible::StaticText);
            EXPECT_EQ(child->parent(), accessible);
            EXPECT_EQ(accessible->indexOfChild(child), i);
            children.emplace_back(child->text(QAccessible::Name), child->text(QAccessible::Value));
        }
        return children;
    }
    QString ValueOf(const QString& name) {
        for (const auto& [childName, value] : Children())
            if (childName == name)
                return value;
        return QStringLiteral("<none>");
    }

    // The document is declared before the view that is built on it, so it is constructed first and
    // destroyed last.
    CQuellorDoc doc;
    CQuellorView view{doc};
};

TEST_F(ViewAccessibilityTest, PanelAndLegendAreTheViewsChildrenWithTheirShownValues) {
    doc.m_answerOk[0] = 1;
    doc.m_enteredMax = 12.5f;
    doc.m_enteredMin = -3.25f;
    doc.m_answerOk[3] = 1;
    doc.m_enteredLevel[2] = 4.5f;
    // The fields were written directly, past the commands, so the view is brought up to date
    // before its children are read.
    view.OnRestorePicture();
    // A refused line entered as 0 V is off by |0 − computed| / |computed| = 100 %.
    const std::pair<QString, QString> refused[] = {{"Линия 1 не принята", "отклонение 100 %"},
                                                   {"Линия 2 не принята", "отклонение 100 %"}};
    std::vector<std::pair<QString, QString>> expected = {
        refused[0], refused[1], {"Потенциал линии 3", "4.50"}};
    for (int line = 4; line <= 8; ++line)
        expected.emplace_back(QString("Линия %1 не принята").arg(line), "отклонение 100 %");
    // "%4.1f" pads short numbers with blanks, as in " 0.0", and trimmed() takes them off. With no
    // mark made, the cursor's potential is expected from m_markPotential[0].
    expected.insert(expected.end(), {
                                        {"Максимальный потенциал", "12.50"},
                                        {"Минимальный потенциал", "-3.25"},
                                        {"Координата курсора X, м", "0.00"},
                                        {"Координата курсора Y, м", "0.00"},
                                        {"Потенциал курсора, В",
                                         QString::asprintf("%4.1f", doc.m_markPotential[0]).trimmed()},
                                        {"Число отмеченных точек", "0"},
                                    });
    EXPECT_EQ(Children(), expected);
}

TEST_F(ViewAccessibilityTest, AProbeAndAMarkShowInTheirReadouts) {
    // Across, (500 − 150) / 70 = 5 m; upwards from the bottom edge, (700 − 350) / 70 = 5 m.
    view.simulateMouseMove({500, 350}); // (5 m, 5 m)
    EXPECT_EQ(ValueOf("Координата курсора X, м"), "5.00");
    EXPECT_EQ(ValueOf("Координата курсора Y, м"), "5.00");
    const QString potential = QString::asprintf("%4.1f", doc.PotentialAt(5.0f, 5.0f)).trimmed();
    EXPECT_EQ(ValueOf("Потенциал курсора, В"), potential);
    view.simulateLButtonDown({500, 350});
    // The fixture starts with no marks, so one click makes the count 1.
    EXPECT_EQ(ValueOf("Число отмеченных точек"), "1");
}

TEST_F(ViewAccessibilityTest, TheTitlePictureReadsNothing) {
    // The fixture's view is already at work, so a second one is made on the same document and left
    // at its title picture.
    CQuellorView title(doc);
    title.setClientSize(640, 480);
    title.invalidate();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&title)->childCount(), 0);
}

// The view is a named canvas; the title picture's text alternative carries its caption and goes
// once the work picture is shown.
TEST_F(ViewAccessibilityTest, TheViewIsANamedCanvasAndTheTitlePictureHasItsText) {
    CQuellorView title(doc);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&title);
    EXPECT_EQ(accessible->role(), QAccessible::Canvas);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Картина поля");
    // Only the caption is looked for, so the description may hold further text around it.
    EXPECT_TRUE(accessible->text(QAccessible::Description)
                    .contains("«Исследование электростатического поля многопроводной линии»"))
        << accessible->text(QAccessible::Description).toStdString();
    title.OnStartWork();
    // The interface obtained before OnStartWork is asked again, so the description has to follow
    // the view's present picture.
    EXPECT_EQ(accessible->text(QAccessible::Description), "");
}

// Each value cell of a coefficient table says its symbol with the row and the column it stands in.
TEST(QuellorAccessibility, ATableCellIsNamedByItsRowAndColumn) {
    CCoeffDialog dialog;
    // Each value spells out its place: row 1, column 2 shows 12, stored in m_alpha[2][1]. Swapped
    // indexes would show 21 and fail.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            dialog.m_alpha[j][i] = 10 * i + j; // shown in row i, column j
    // The wires count from 1, so m_tau[2] stands in column 2 of the single value row.
    dialog.m_tau[2] = 5e-9;
    dialog.Open(); // a tree lays out its rows, which its cells stand in, when shown
    QAccessibleInterface* alpha =
        QAccessible::queryAccessibleInterface(dialog.GetDlgItem(CCoeffDialog::kListAlpha));
    ASSERT_TRUE(alpha && alpha->tableInterface());
    // The table's rows as the list holds them: row 0 the column numbers, rows 1..3 the values.
    QAccessibleInterface* cell = alpha->tableInterface()->cellAt(1, 2);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text(QAccessible::Name), "α(1,2): 1.200e+01");
    // A second cell away from the diagonal, 31 in row 3 and column 1, confirms the order of the
    // two indexes in the name.
    EXPECT_EQ(alpha->tableInterface()->cellAt(3, 1)->text(QAccessible::Name), "α(3,1): 3.100e+01");
    QAccessibleInterface* tau =
        QAccessible::queryAccessibleInterface(dialog.GetDlgItem(CCoeffDialog::kListTau));
    // The charge table has one row of values, so the symbol carries the column alone.
    EXPECT_EQ(tau->tableInterface()->cellAt(1, 2)->text(QAccessible::Name), "τ(2): 5.000e-09");
}

} // namespace
