/*
 * Shows four tables of line parameters, three from matrices or vectors set by the caller and one
 * computed here. When the dialog opens, OnInitDialog derives C from m_betta, adds the columns and
 * fills the lists. The lists are filled only then, so m_alpha, m_betta and m_tau must be set
 * before the dialog is opened.
 */
#include "CoeffDialog.h"

#include "ResultTable.h"

#include <ListView.h>

using enum ControlKind;

const DialogTemplate& CCoeffDialog::Resource() {
    static const DialogTemplate resource{
        IDD,
        "Потенциальные Коэффициенты и Другие Параметры Линии",
        536,
        314,
        {
            {DefaultPushButton, IDOK, "Выход", 475, 295, 47, 11},
            {ReportList, kListAlpha, "List2", 15, 6, 507, 66},
            {ReportList, kListBetta, "List1", 15, 88, 507, 66},
            {ReportList, kListTau, "List3", 15, 170, 507, 36},
            {ReportList, kListCapacitance, "List4", 15, 222, 507, 66},
        },
    };
    return resource;
}

CCoeffDialog::CCoeffDialog(QWidget* pParent) : Dialog(Resource(), pParent) {}

// With a first row b of 10, -2, -3, C[1][1] is 10 - 2 - 3 = 5, C[1][2] is 2 and C[1][3] is 3. Row
// and column 0 are left untouched.
void CCoeffDialog::DerivePartialCapacitances(const double (&b)[4][4], double (&C)[4][4]) {
    // Own capacitances are the row sums of betta; mutual ones come from its upper triangle only,
    // so C is symmetric even when betta is not exactly.
    C[1][1] = b[1][1] + b[1][2] + b[1][3];
    C[2][2] = b[2][2] + b[2][1] + b[2][3];
    C[3][3] = b[3][3] + b[3][1] + b[3][2];
    C[2][1] = -b[1][2];
    C[1][2] = C[2][1];
    C[3][1] = -b[1][3];
    C[1][3] = C[3][1];
    C[3][2] = -b[2][3];
    C[2][3] = C[3][2];
}

bool CCoeffDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    // Must precede filling the capacitance list; it overwrites whatever the caller put in m_C at
    // indices 1..3.
    DerivePartialCapacitances(m_betta, m_C);
    auto* alpha = Item<ListView>(kListAlpha);
    auto* betta = Item<ListView>(kListBetta);
    auto* tau = Item<ListView>(kListTau);
    auto* capacitance = Item<ListView>(kListCapacitance);
    // One width serves all four lists because the template makes each of them 507 units wide.
    const int width = alpha->ClientWidth() / 4;
    ResultTable::AddColumns(alpha, "Потенциальные Коэффициенты", "alpha(i,j)", width);
    ResultTable::AddColumns(betta, "Емкостные Коэффициенты", "betta(i,j)", width);
    ResultTable::AddColumns(tau, "Линейные Плотности Зарядов", "tau(i)", width);
    ResultTable::AddColumns(capacitance, "Собственные и Взаимные Емкости Проводов", "C(i,j)", width);
    ResultTable::FillMatrix(alpha, m_alpha, true);
    ResultTable::FillMatrix(betta, m_betta, true);
    ResultTable::FillVector(tau, m_tau, true);
    ResultTable::FillMatrix(capacitance, m_C, true);
    return true;
}
