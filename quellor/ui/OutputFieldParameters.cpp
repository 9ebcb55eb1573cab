#include "OutputFieldParameters.h"

#include "ResultTable.h"

#include <DataExchange.h>
#include <ListView.h>

using enum ControlKind;

// The three value edits are 90 units wide, not the old 40: a value to fifteen significant digits
// ("6.34550678992176e-05") then shows whole in the free room on their right, where a 40-unit edit would
// widen the whole dialog past a 1280-pixel screen.
const DialogTemplate& COutputFieldParameters::Resource() {
    static const DialogTemplate resource{
        IDD,
        QT_TR_NOOP("Параметры Поля и Линии"),
        407,
        210,
        {
            {DefaultPushButton, IDOK, QT_TR_NOOP("Выход"), 350, 193, 50, 10},
            {ReportList, kListConductance, "List2", 7, 17, 393, 56},
            {ReportList, kListCurrent, "List4", 7, 88, 393, 38},
            {Edit, kEditEnergy, "", 151, 131, 90, 14},
            {Static, IDC_STATIC, QT_TR_NOOP("Энергия Поля  (Дж/м)"), 19, 135, 114, 8},
            {Static, IDC_STATIC, QT_TR_NOOP("Мощность Потерь (Вт/м)"), 19, 160, 114, 8},
            {Edit, kEditLossPower, "", 151, 157, 90, 14},
            {Edit, kEditPointPotential, "", 151, 182, 90, 14},
            {Static, IDC_STATIC, QT_TR_NOOP("Потенциал Заданной Точки (В)"), 19, 185, 114, 8},
        },
        staticMetaObject.className(),
    };
    return resource;
}

COutputFieldParameters::COutputFieldParameters(QWidget* pParent) : Dialog(Resource(), pParent) {}

void COutputFieldParameters::DoDataExchange(DataExchange* pDX) {
    Dialog::DoDataExchange(pDX);
    DDX_Text(pDX, kEditEnergy, m_energy);
    DDX_Text(pDX, kEditLossPower, m_lossPower);
    DDX_Text(pDX, kEditPointPotential, m_pointPotential);
}

bool COutputFieldParameters::OnInitDialog() {
    Dialog::OnInitDialog();
    auto* conductance = Item<ListView>(kListConductance);
    auto* current = Item<ListView>(kListCurrent);
    const int width = conductance->ClientWidth() / 4;
    ResultTable::AddColumns(conductance, tr("Проводимости"), "G(i,j)", width);
    ResultTable::AddColumns(current, tr("Токи Утечки"), "I(i)", width);
    // Row 0 of both lists stays empty: no column numbers here.
    ResultTable::FillMatrix(conductance, m_G, false);
    ResultTable::FillVector(current, m_I, false);
    return true;
}
