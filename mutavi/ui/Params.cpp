/*
 * Builds the parameter dialog and runs it on a ParameterSettings object made from the view's model
 * when the dialog opens. A trackbar move puts the positions into those settings, lets the
 * dependent values follow and rewrites the edits. OK reads the fields back, adds the chosen length
 * and applies the result to the view's model and scale length.
 */
#include "Params.h"

#include "ShownNumber.h"

#include "MutaviView.h"

#include <DataExchange.h>

#include <QRadioButton>
#include <QSlider>

using enum ControlKind;
using Slider = ParameterSettings::Slider;

namespace {

struct TrackbarOf {
    int id;
    Slider slider;
};
// OnInitDialog and OnHScroll both walk this table, so a trackbar left out of it would get no range
// and its moves would be ignored.
constexpr TrackbarOf kTrackbars[4] = {
    {CParamsDlg::kSliderU1, Slider::Voltage1},
    {CParamsDlg::kSliderOmega, Slider::Omega},
    {CParamsDlg::kSliderRadius, Slider::Radius},
    {CParamsDlg::kSliderTurns, Slider::Turns},
};

// The edits cannot be typed into; their numbers change through the trackbars.
constexpr unsigned kValueEdit = StyleReadOnly;
constexpr unsigned kTrackbar = StyleNoTicks;

} // namespace

// The numbers beside the trackbars, such as 314 and 628, are fixed text, while the real limits
// come from ParameterSettings::RangeOf, so a changed range has to be changed here too. QT_TR_NOOP
// only marks a text for translation and leaves it as it is; the class name at the end gives the
// context those texts are filed under.
const DialogTemplate& CParamsDlg::Resource() {
    static const DialogTemplate resource{
        IDD,
        QT_TR_NOOP("Setting of Parameters"),
        304,
        197,
        {
            {DefaultPushButton, IDOK, QT_TR_NOOP("OK"), 7, 176, 50, 14},
            {PushButton, IDCANCEL, QT_TR_NOOP("Cancel"), 69, 176, 50, 14},
            {Static, IDC_STATIC, QT_TR_NOOP("U1 (V) = "), 11, 24, 29, 12},
            {Edit, kEditU1, "", 64, 23, 42, 12, kValueEdit},
            {Trackbar, kSliderU1, "", 119, 23, 130, 12, kTrackbar},
            {Static, IDC_STATIC, "0", 123, 14, 8, 8},
            {Static, IDC_STATIC, "200", 237, 14, 12, 8},
            {Static, IDC_STATIC, QT_TR_NOOP("I1 (A) ="), 11, 44, 26, 12},
            {Edit, kEditI1, "", 64, 45, 42, 12, kValueEdit},
            {Static, IDC_STATIC, QT_TR_NOOP("omega(rad/s) ="), 11, 67, 49, 12},
            {Edit, kEditOmega, "", 64, 67, 42, 12, kValueEdit},
            {Trackbar, kSliderOmega, "", 119, 67, 130, 12, kTrackbar},
            {Static, IDC_STATIC, "314", 121, 58, 11, 8},
            {Static, IDC_STATIC, "628", 237, 58, 12, 8},
            {Static, IDC_STATIC, QT_TR_NOOP("rad1=rad2(cm)= "), 6, 90, 56, 12},
            {Edit, kEditRadius, "", 64, 89, 42, 12, kValueEdit},
            {Trackbar, kSliderRadius, "", 119, 89, 130, 12, kTrackbar},
            {Static, IDC_STATIC, "2", 124, 80, 11, 8},
            {Static, IDC_STATIC, "10", 240, 80, 11, 8},
            {Static, IDC_STATIC, QT_TR_NOOP("W1 = W2 = "), 11, 112, 49, 12},
            {Edit, kEditTurns, "", 64, 111, 42, 12, kValueEdit},
            {Trackbar, kSliderTurns, "", 119, 111, 130, 12, kTrackbar},
            {Static, IDC_STATIC, "200", 121, 102, 11, 8},
            {Static, IDC_STATIC, "1000", 237, 102, 14, 8},
            {Static, IDC_STATIC, QT_TR_NOOP("L1 ="), 113, 146, 15, 12},
            {Edit, kEditL1, "", 132, 145, 42, 12, kValueEdit},
            {Static, IDC_STATIC, QT_TR_NOOP("R1 ="), 187, 145, 15, 12},
            {Edit, kEditR1, "", 207, 145, 42, 12, kValueEdit},
            {Static, IDC_STATIC, QT_TR_NOOP("lenght (cm) = "), 11, 161, 49, 12},
            {RadioButton, kRadio10, "10", 64, 161, 42, 12},
            {RadioButton, kRadio20, "20", 132, 161, 42, 12},
            {RadioButton, kRadio30, "30", 207, 161, 42, 12},
        },
        staticMetaObject.className(),
    };
    return resource;
}

// The view is used without a null check when the dialog opens and on OK, so it must be given and
// must outlive the dialog.
CParamsDlg::CParamsDlg(QWidget* pParent, CMutaviView* view) : Dialog(Resource(), pParent), m_view(view) {}

void CParamsDlg::DoDataExchange(DataExchange* pDX) {
    Dialog::DoDataExchange(pDX);
    // An exchange before OnInitDialog has made the settings has no values to work on.
    if (!m_settings)
        return;
    ParameterSettings& values = *m_settings;
    // U1, I1, omega and the radius change format after the first trackbar move, while R1 and L1
    // keep the opening one. The turns have a format of their own once moved and the default one
    // before.
    const char* const moving = m_trackbarMoved ? ShownNumber::kMovedValue : ShownNumber::kOpening;
    const auto exchange = [pDX, moving](int id, float& value) { DDX_Text(pDX, id, value, moving); };
    exchange(kEditU1, values.m_editU1);
    exchange(kEditI1, values.m_editI1);
    DDX_Text(pDX, kEditR1, values.m_editR1, ShownNumber::kOpening);
    DDX_Text(pDX, kEditL1, values.m_editL1, ShownNumber::kOpening);
    exchange(kEditOmega, values.m_editOmega);
    exchange(kEditRadius, values.m_editRadius);
    if (m_trackbarMoved)
        DDX_Text(pDX, kEditTurns, values.m_editTurns, ShownNumber::kMovedTurns);
    else
        DDX_Text(pDX, kEditTurns, values.m_editTurns);
}

bool CParamsDlg::OnInitDialog() {
    // Made ahead of the base class call below, since DoDataExchange passes over the fields while
    // there are no settings. Emplacing anew also drops values left from an earlier opening.
    m_settings.emplace(m_view->model(), m_view->layout().m_scaleLength);
    m_trackbarMoved = false;
    m_sliderU1 = Item<QSlider>(kSliderU1);
    m_sliderOmega = Item<QSlider>(kSliderOmega);
    m_sliderRadius = Item<QSlider>(kSliderRadius);
    m_sliderTurns = Item<QSlider>(kSliderTurns);
    for (const TrackbarOf& trackbar : kTrackbars) {
        const ParameterSettings::Range range = ParameterSettings::RangeOf(trackbar.slider);
        // The range goes before the position because a QSlider clamps its value: with Qt's default
        // range of 0 to 99, a position of 150 set first would end up as 99.
        SetTrackbarRange(trackbar.id, range.low, range.high);
        SetTrackbarPos(trackbar.id, m_settings->Position(trackbar.slider));
    }
    m_radio10 = Item<QRadioButton>(kRadio10);
    m_radio20 = Item<QRadioButton>(kRadio20);
    m_radio30 = Item<QRadioButton>(kRadio30);
    // A length other than 10, 20 or 30 checks no button here, and SelectedLength then gives 0
    // unless the user picks one.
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
    // All four positions are read whichever trackbar moved, as the argument is not used.
    // FollowTrackbars comes after the loop so that it works from a complete set.
    for (const TrackbarOf& trackbar : kTrackbars)
        m_settings->SetPosition(trackbar.slider, TrackbarPos(trackbar.id));
    m_settings->FollowTrackbars();
    // Set before UpdateData so that this very refresh already uses the moved formats; it stays set
    // until the dialog is initialised again.
    m_trackbarMoved = true;
    UpdateData(false);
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
    // When the fields cannot be read, the dialog stays open and the model keeps its values.
    if (!m_settings || !UpdateData(true))
        return;
    m_settings->SelectLength(SelectedLength());
    // Changes the model without repainting; once DoModal returns IDOK,
    // CMutaviView::OnSetParameters puts the coil back, repaints and emits benchChanged.
    m_settings->ApplyTo(m_view->model(), m_view->layout().m_scaleLength);
    EndDialog(IDOK);
}
