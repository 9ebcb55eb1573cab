#pragma once

#include <Dialog.h>

// Dialog 131 "Размер Рабочего Поля": the edges of the work field in metres.
class CFW : public Dialog {
    Q_OBJECT
public:
    enum { IDD = 131 };
    enum Control { kEditXMin = 1000, kEditXMax = 1001, kEditYMin = 1002, kEditYMax = 1003 };

    explicit CFW(QWidget* pParent = nullptr);

    static const DialogTemplate& Resource();

    float m_xMin = 0;
    float m_xMax = 0;
    float m_yMin = 0;
    float m_yMax = 0;

protected:
    // Xmin and Ymax must lie in 0..1000 m; Xmax and Ymin are not range-checked.
    void DoDataExchange(DataExchange* pDX) override;
};
