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

protected:
    void DoDataExchange(DataExchange* pDX) override;
    bool OnInitDialog() override;
    // Any trackbar: all four positions are read, I1 is recomputed and the edits are rewritten.
    void OnHScroll(int id) override;
    void OnOK() override;

private:
    int SelectedLength() const;
};
