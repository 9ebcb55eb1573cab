#pragma once

#include <Dialog.h>

// Dialog 132 "Задание Потенциалов Линий": the student's extreme potentials and the potentials of the
// eight equipotential lines, in volts. The ninth line potential belongs to a hidden edit and is never
// filled or read by the document.
class CPotentialDialog : public Dialog {
    Q_OBJECT
public:
    enum { IDD = 132 };

    explicit CPotentialDialog(QWidget* pParent = nullptr);

    static const DialogTemplate& Resource();

    float m_maxPotential = 0;
    float m_minPotential = 0;
    float m_linePotential[9] = {};

protected:
    void DoDataExchange(DataExchange* pDX) override;
    bool OnInitDialog() override;
};
