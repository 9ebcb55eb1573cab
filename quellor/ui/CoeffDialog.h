#pragma once

#include <Dialog.h>

// Dialog 134 "Потенциальные Коэффициенты и Другие Параметры Линии": tables of the potential
// coefficients alpha (m/F), the capacitive coefficients betta (F/m), the linear charge densities tau
// (C/m) and the partial capacitances C (F/m), which the dialog derives from betta. Indices 1..3.
class CCoeffDialog : public Dialog {
    Q_OBJECT
public:
    enum { IDD = 134 };
    enum Control { kListAlpha = 1013, kListBetta = 1014, kListTau = 1015, kListCapacitance = 1016 };

    explicit CCoeffDialog(QWidget* pParent = nullptr);

    static const DialogTemplate& Resource();

    double m_alpha[4][4] = {};
    double m_betta[4][4] = {};
    double m_tau[4] = {};
    double m_C[4][4] = {};

protected:
    bool OnInitDialog() override;

private:
    // The partial capacitances C (F/m) that the dialog shows, from the capacitive coefficients betta.
    static void DerivePartialCapacitances(const double (&betta)[4][4], double (&C)[4][4]);
};
