#pragma once

#include <Dialog.h>

// Dialog 132 "Задание Потенциалов Линий": the student's extreme potentials and the potentials of the
// eight equipotential lines, in volts. The ninth line potential belongs to a hidden edit and is never
// filled or read by the document.
class CPotentialDialog : public Dialog {
    Q_OBJECT
public:
    enum { IDD = 132 };
    // Edits of the extreme potentials and of line potentials 1 to 9 (the ninth hidden), and a hidden
    // edit that nothing exchanges.
    enum Control {
        kEditMaxPotential = 1000,
        kEditMinPotential = 1001,
        kEditLinePotential1 = 1002,
        kEditLinePotential9 = 1010,
        kEditUnused = 1011,
    };

    explicit CPotentialDialog(QWidget* pParent = nullptr);

    static const DialogTemplate& Resource();

    float m_maxPotential = 0;
    float m_minPotential = 0;
    float m_linePotential[9] = {};

protected:
    void DoDataExchange(DataExchange* pDX) override;
    bool OnInitDialog() override;
};
