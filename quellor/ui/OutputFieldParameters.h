#pragma once

#include <Dialog.h>

// Dialog 136 "Параметры Поля и Линии": tables of the partial conductances G (S/m) and the leakage
// currents I (A/m), indices 1..3, and the field energy (J/m), the loss power (W/m) and the potential
// of the given point (V).
class COutputFieldParameters : public Dialog {
    Q_OBJECT
public:
    enum { IDD = 136 };
    enum Control {
        kEditEnergy = 1000,
        kEditLossPower = 1001,
        kEditPointPotential = 1002,
        kListConductance = 1013,
        kListCurrent = 1016,
    };

    explicit COutputFieldParameters(QWidget* pParent = nullptr);

    static const DialogTemplate& Resource();

    double m_G[4][4] = {};
    double m_I[4] = {};
    double m_energy = 0;
    double m_lossPower = 0;
    float m_pointPotential = 0;

protected:
    void DoDataExchange(DataExchange* pDX) override;
    bool OnInitDialog() override;
};
