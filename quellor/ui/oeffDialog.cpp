#include "oeffDialog.h"

#include <ListView.h>

using enum ControlKind;

namespace {

QString Number(int n) {
    return QString::asprintf("%2i ", n);
}
QString Value(double value) {
    return QString::asprintf("%.3e ", value);
}

// Heading column, then three columns with the same heading, all of one width and centred.
void AddColumns(ListView* list, const char* heading, const char* valueHeading, int width) {
    list->InsertColumn(QString::fromUtf8(heading), ListView::Align::Center, width);
    for (int column = 1; column <= 3; ++column)
        list->InsertColumn(QString::fromUtf8(valueHeading), ListView::Align::Center, width);
}

// Rows 0..3: column numbers in row 0, row numbers in column 0, and in row i, column j element (j, i).
void FillMatrix(ListView* list, const double (&matrix)[4][4]) {
    for (int row = 0; row < 4; ++row)
        list->InsertItem();
    for (int i = 1; i <= 3; ++i)
        list->SetItemText(i, 0, Number(i));
    for (int j = 1; j <= 3; ++j)
        list->SetItemText(0, j, Number(j));
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            list->SetItemText(i, j, Value(matrix[j][i]));
}

} // namespace

const DialogTemplate& CCoeffDialog::Resource() {
    static const DialogTemplate resource{
        IDD,
        "Потенциальные Коэффициенты и Другие Параметры Линии",
        536,
        314,
        {
            {DefaultPushButton, IDOK, "Выход", 475, 295, 47, 11},
            {ReportList, 1013, "List2", 15, 6, 507, 66},
            {ReportList, 1014, "List1", 15, 88, 507, 66},
            {ReportList, 1015, "List3", 15, 170, 507, 36},
            {ReportList, 1016, "List4", 15, 222, 507, 66},
        },
    };
    return resource;
}

CCoeffDialog::CCoeffDialog(QWidget* pParent) : Dialog(Resource(), pParent) {}

void CCoeffDialog::DerivePartialCapacitances() {
    // Own capacitances are the row sums of betta; mutual ones come from its upper triangle only,
    // so C is symmetric even when betta is not exactly.
    const double(&b)[4][4] = m_betta;
    m_C[1][1] = b[1][1] + b[1][2] + b[1][3];
    m_C[2][2] = b[2][2] + b[2][1] + b[2][3];
    m_C[3][3] = b[3][3] + b[3][1] + b[3][2];
    m_C[2][1] = -b[1][2];
    m_C[1][2] = m_C[2][1];
    m_C[3][1] = -b[1][3];
    m_C[1][3] = m_C[3][1];
    m_C[3][2] = -b[2][3];
    m_C[2][3] = m_C[3][2];
}

bool CCoeffDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    DerivePartialCapacitances();
    auto* alpha = Item<ListView>(1013);
    auto* betta = Item<ListView>(1014);
    auto* tau = Item<ListView>(1015);
    auto* capacitance = Item<ListView>(1016);
    const int width = alpha->ClientWidth() / 4;
    AddColumns(alpha, "Потенциальные Коэффициенты", "alpha(i,j)", width);
    AddColumns(betta, "Емкостные Коэффициенты", "betta(i,j)", width);
    AddColumns(tau, "Линейные Плотности Зарядов", "tau(i)", width);
    AddColumns(capacitance, "Собственные и Взаимные Емкости Проводов", "C(i,j)", width);
    FillMatrix(alpha, m_alpha);
    FillMatrix(betta, m_betta);
    FillMatrix(capacitance, m_C);
    tau->InsertItem();
    tau->InsertItem();
    tau->SetItemText(1, 0, Number(1));
    for (int j = 1; j <= 3; ++j) {
        tau->SetItemText(0, j, Number(j));
        tau->SetItemText(1, j, Value(m_tau[j]));
    }
    return true;
}
