#pragma once

#include <Dialog.h>

#include <ParameterSettings.h>

#include <optional>

class CMutaviView;
class QRadioButton;
class QSlider;

// Dialog 147 "Setting of Parameters": U1, ω, the common radius and the common number of turns on four
// trackbars, the scale length on three radio buttons, every value in a read-only edit. The current I1
// follows from U1, R1, L1 and ω; OK writes everything into the view's coil model and scale length.
class CParamsDlg : public Dialog {
    Q_OBJECT
public:
    enum { IDD = 147 };
    enum Control {
        kEditU1 = 1003,
        kEditI1 = 1004,
        kEditR1 = 1005,
        kEditL1 = 1006,
        kRadio10 = 1007,
        kRadio20 = 1008,
        kRadio30 = 1009,
        kSliderU1 = 1010,
        kEditOmega = 1011,
        kSliderOmega = 1012,
        kEditRadius = 1013,
        kEditTurns = 1014,
        kSliderRadius = 1015,
        kSliderTurns = 1016,
    };

    CParamsDlg(QWidget* pParent, CMutaviView* view);

    static const DialogTemplate& Resource();

    CMutaviView* m_view;
    QSlider* m_sliderU1 = nullptr;
    QSlider* m_sliderOmega = nullptr;
    QSlider* m_sliderRadius = nullptr;
    QSlider* m_sliderTurns = nullptr;
    QRadioButton* m_radio10 = nullptr;
    QRadioButton* m_radio20 = nullptr;
    QRadioButton* m_radio30 = nullptr;
    // The value members m_length and m_editU1 … m_editTurns, in single precision, with the dialog's
    // arithmetic; made from the view's values when the dialog is initialised.
    std::optional<ParameterSettings> m_settings;
    // Once a trackbar has moved, the edits of U1, I1, ω, the radius and the turns show ShownNumber's moved
    // formats.
    bool m_trackbarMoved = false;

protected:
    // The one place where the edits are written and read: each value with the framework's text
    // exchange, in the formats the edits show.
    void DoDataExchange(DataExchange* pDX) override;
    bool OnInitDialog() override;
    // Any trackbar: all four positions are read, I1 is recomputed and the edits are rewritten.
    void OnHScroll(int id) override;
    // The values are read back from the edits (so I1 carries the decimals shown), then written into
    // the view's model and scale length.
    void OnOK() override;

private:
    int SelectedLength() const;
};
