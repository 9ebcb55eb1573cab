#pragma once

#include <Dialog.h>

// Dialog 133 "Потенциалы Линий (В)": the computed extreme potentials and the potentials of the eight
// equipotential lines, in volts, shown read-only. Ctrl+C, unless an edit copies its own selection,
// copies every label with its value (CopyText).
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

    // "LABEL<tab>VALUE" lines in the dialog's order, lines 1 to 8 and then the extremes, values as shown.
    QString CopyText() const;

protected:
    void DoDataExchange(DataExchange* pDX) override;
};
