#include "Params.h"

#include "DialogTextFit.h"
#include "MutaviView.h"

#include <DataExchange.h>

#include <QRadioButton>
#include <QSlider>

using enum ControlKind;
using Slider = ParameterSettings::Slider;

namespace {

constexpr int kRadio10 = 1007;
constexpr int kRadio20 = 1008;
constexpr int kRadio30 = 1009;
constexpr int kSliderU1 = 1010;
constexpr int kSliderOmega = 1012;
constexpr int kSliderRadius = 1015;
constexpr int kSliderTurns = 1016;

struct TrackbarOf {
    int id;
    Slider slider;
};
constexpr TrackbarOf kTrackbars[4] = {
    {kSliderU1, Slider::Voltage1},
    {kSliderOmega, Slider::Omega},
    {kSliderRadius, Slider::Radius},
    {kSliderTurns, Slider::Turns},
};
// The edits that a trackbar rewrites; R1 and L1 stay as they are.
constexpr ParameterSettings::Edit kScrolledEdits[5] = {
    ParameterSettings::kEditU1, ParameterSettings::kEditI1, ParameterSettings::kEditOmega,
    ParameterSettings::kEditRadius, ParameterSettings::kEditTurns};

constexpr unsigned kValueEdit = StyleReadOnly;
constexpr unsigned kTrackbar = StyleNoTicks;

} // namespace

const DialogTemplate& CParamsDlg::Resource() {
    static const DialogTemplate resource{
        IDD,
        "Setting of Parameters",
        304,
        197,
        {
            {DefaultPushButton, IDOK, "OK", 7, 176, 50, 14},
            {PushButton, IDCANCEL, "Cancel", 69, 176, 50, 14},
            {Static, IDC_STATIC, "U1 (V) = ", 11, 24, 29, 12},
            {Edit, 1003, "", 64, 23, 42, 12, kValueEdit},
            {Trackbar, kSliderU1, "", 119, 23, 130, 12, kTrackbar},
            {Static, IDC_STATIC, "0", 123, 14, 8, 8},
            {Static, IDC_STATIC, "200", 237, 14, 12, 8},
            {Static, IDC_STATIC, "I1 (A) =", 11, 44, 26, 12},
            {Edit, 1004, "", 64, 45, 42, 12, kValueEdit},
            {Static, IDC_STATIC, "omega(rad/s) =", 11, 67, 49, 12},
            {Edit, 1011, "", 64, 67, 42, 12, kValueEdit},
            {Trackbar, kSliderOmega, "", 119, 67, 130, 12, kTrackbar},
            {Static, IDC_STATIC, "314", 121, 58, 11, 8},
            {Static, IDC_STATIC, "628", 237, 58, 12, 8},
            {Static, IDC_STATIC, "rad1=rad2(cm)= ", 6, 90, 56, 12},
            {Edit, 1013, "", 64, 89, 42, 12, kValueEdit},
            {Trackbar, kSliderRadius, "", 119, 89, 130, 12, kTrackbar},
            {Static, IDC_STATIC, "2", 124, 80, 11, 8},
            {Static, IDC_STATIC, "10", 240, 80, 11, 8},
            {Static, IDC_STATIC, "W1 = W2 = ", 11, 112, 49, 12},
            {Edit, 1014, "", 64, 111, 42, 12, kValueEdit},
            {Trackbar, kSliderTurns, "", 119, 111, 130, 12, kTrackbar},
            {Static, IDC_STATIC, "200", 121, 102, 11, 8},
            {Static, IDC_STATIC, "1000", 237, 102, 14, 8},
            {Static, IDC_STATIC, "L1 =", 113, 146, 15, 12},
            {Edit, 1006, "", 132, 145, 42, 12, kValueEdit},
            {Static, IDC_STATIC, "R1 =", 187, 145, 15, 12},
            {Edit, 1005, "", 207, 145, 42, 12, kValueEdit},
            {Static, IDC_STATIC, "lenght (cm) = ", 11, 161, 49, 12},
            {RadioButton, kRadio10, "10", 64, 161, 42, 12},
            {RadioButton, kRadio20, "20", 132, 161, 42, 12},
            {RadioButton, kRadio30, "30", 207, 161, 42, 12},
        },
    };
    return resource;
}

CParamsDlg::CParamsDlg(QWidget* pParent, CMutaviView* view) : Dialog(Resource(), pParent), m_view(view) {
    DialogTextFit::Apply(*this);
}

void CParamsDlg::DoDataExchange(DataExchange* pDX) {
    Dialog::DoDataExchange(pDX);
    if (!m_settings)
        return;
    ParameterSettings& values = *m_settings;
    DDX_Text(pDX, ParameterSettings::kEditU1, values.m_editU1);
    DDX_Text(pDX, ParameterSettings::kEditI1, values.m_editI1);
    DDX_Text(pDX, ParameterSettings::kEditR1, values.m_editR1);
    DDX_Text(pDX, ParameterSettings::kEditL1, values.m_editL1);
    DDX_Text(pDX, ParameterSettings::kEditOmega, values.m_editOmega);
    DDX_Text(pDX, ParameterSettings::kEditRadius, values.m_editRadius);
    DDX_Text(pDX, ParameterSettings::kEditTurns, values.m_editTurns);
}

bool CParamsDlg::OnInitDialog() {
    m_settings.emplace(m_view->model(), m_view->layout().m_scaleLength);
    m_sliderU1 = Item<QSlider>(kSliderU1);
    m_sliderOmega = Item<QSlider>(kSliderOmega);
    m_sliderRadius = Item<QSlider>(kSliderRadius);
    m_sliderTurns = Item<QSlider>(kSliderTurns);
    for (const TrackbarOf& trackbar : kTrackbars) {
        const ParameterSettings::Range range = ParameterSettings::RangeOf(trackbar.slider);
        SetTrackbarRange(trackbar.id, range.low, range.high);
        SetTrackbarPos(trackbar.id, m_settings->Position(trackbar.slider));
    }
    m_radio10 = Item<QRadioButton>(kRadio10);
    m_radio20 = Item<QRadioButton>(kRadio20);
    m_radio30 = Item<QRadioButton>(kRadio30);
    switch (m_settings->m_length) {
    case 10:
        CheckRadioButton(kRadio10, kRadio30, kRadio10);
        break;
    case 20:
        CheckRadioButton(kRadio10, kRadio30, kRadio20);
        break;
    case 30:
        CheckRadioButton(kRadio10, kRadio30, kRadio30);
        break;
    default:
        break;
    }
    return Dialog::OnInitDialog();
}

void CParamsDlg::OnHScroll(int) {
    if (!m_settings)
        return;
    for (const TrackbarOf& trackbar : kTrackbars)
        m_settings->SetPosition(trackbar.slider, TrackbarPos(trackbar.id));
    m_settings->OnHScroll();
    for (ParameterSettings::Edit edit : kScrolledEdits)
        SetDlgItemText(edit, QString::fromStdString(m_settings->EditText(edit)));
}

int CParamsDlg::SelectedLength() const {
    if (IsDlgButtonChecked(kRadio10))
        return 10;
    if (IsDlgButtonChecked(kRadio20))
        return 20;
    if (IsDlgButtonChecked(kRadio30))
        return 30;
    return 0;
}

void CParamsDlg::OnOK() {
    if (!m_settings || !UpdateData(true))
        return;
    // The edits are read-only and hold exactly the texts of the settings, so the values read back are
    // those the student saw: I1 with its three decimals, ω as "314.159" when no trackbar moved.
    m_settings->SelectLength(SelectedLength());
    m_settings->OnOK(m_view->model(), m_view->layout().m_scaleLength);
    EndDialog(IDOK);
}
