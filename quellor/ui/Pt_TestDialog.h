#pragma once

#include <Dialog.h>

// Dialog 133 "Потенциалы Линий (В)": the computed extreme potentials and the potentials of the eight
// equipotential lines, in volts, shown read-only.
class CPt_TestDialog : public Dialog {
    Q_OBJECT
public:
    enum { IDD = 133 };
    // Edits of the extreme potentials and of line potentials 1 to 8.
    enum Control {
        kEditMaxPotential = 1000,
        kEditMinPotential = 1001,
        kEditLinePotential1 = 1002,
        kEditLinePotential8 = 1009,
    };

    explicit CPt_TestDialog(QWidget* pParent = nullptr);

    static const DialogTemplate& Resource();

    float m_maxPotential = 0;
    float m_minPotential = 0;
    float m_linePotential[8] = {};

protected:
    void DoDataExchange(DataExchange* pDX) override;
};
