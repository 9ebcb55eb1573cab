#pragma once

#include <Dialog.h>

// Dialog 130 "Параметры Линии": the wires' positions (m) and potentials (V), their common radius (m)
// and the given point (m), all in single precision.
class CParametersOfWiresDialog : public Dialog {
    Q_OBJECT
public:
    enum { IDD = 130 };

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
