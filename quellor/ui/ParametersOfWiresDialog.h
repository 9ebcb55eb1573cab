#pragma once

#include <Dialog.h>

// Dialog 130 "Параметры Линии": the wires' positions (m) and potentials (V), their common radius (m)
// and the given point (m), all in single precision.
class CParametersOfWiresDialog : public Dialog {
    Q_OBJECT
public:
    enum { IDD = 130 };
    // Edits: X, Y and Pt of wires 1 to 3, their radius and the given point.
    enum Control {
        kEditX1 = 1000,
        kEditX2 = 1001,
        kEditX3 = 1002,
        kEditY1 = 1003,
        kEditY2 = 1004,
        kEditY3 = 1005,
        kEditPotential1 = 1006,
        kEditPotential2 = 1007,
        kEditPotential3 = 1008,
        kEditRadius = 1009,
        kEditPointX = 1010,
        kEditPointY = 1011,
    };

    explicit CParametersOfWiresDialog(QWidget* pParent = nullptr);

    static const DialogTemplate& Resource();

    float m_x1 = 0;
    float m_x2 = 0;
    float m_x3 = 0;
    float m_y1 = 0;
    float m_y2 = 0;
    float m_y3 = 0;
    float m_pt1 = 0;
    float m_pt2 = 0;
    float m_pt3 = 0;
    float m_radius = 0;
    float m_pointX = 0;
    float m_pointY = 0;

protected:
    void DoDataExchange(DataExchange* pDX) override;
};
