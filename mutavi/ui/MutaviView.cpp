#include "MutaviView.h"

#include "BenchOptions.h"
#include "BenchTexts.h"
#include "MutaviBitmaps.h"
#include "ParameterSettings.h"
#include "Params.h"
#include "Start.h"

#include "CanvasStateGuard.h"
#include "FittedText.h"
#include "MessageBox.h"

#include <QKeyEvent>
#include <QMetaObject>

#include <algorithm>
#include <limits>

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// By reading key: each meter's quantity and unit, as a person says them ("U2, V").
const char* const kReadingNames[] = {
    QT_TRANSLATE_NOOP("CMutaviView", "U1, V"), QT_TRANSLATE_NOOP("CMutaviView", "I1, A"),
    QT_TRANSLATE_NOOP("CMutaviView", "U2, V"), QT_TRANSLATE_NOOP("CMutaviView", "X, cm")};

// A word of a reference picture: its text, its box (bitmap pixels, left free by
// tools/MutaviResources.cpp), its font, and whether it is centred in the box or starts at its left.
struct PictureText {
    int bitmapId;
    const char* text; // in the context "CMutaviView"
    Rect box;
    Font font;
    bool centred = true;
};

const PictureText kPictureTexts[] = {
    {137, QT_TRANSLATE_NOOP("CMutaviView", "~220 V"), {0, 180, 60, 220}, {"Liberation Sans", 18, 700}},
    {137,
     QT_TRANSLATE_NOOP("CMutaviView", "Scheme of the experiment"),
     {0, 350, 600, 390},
     {"Liberation Sans", 21, 700}},
    {149,
     QT_TRANSLATE_NOOP("CMutaviView", "f(k²) of the course"),
     {90, 66, 290, 82},
     {"Liberation Sans", 13, 400},
     false},
    {149,
     QT_TRANSLATE_NOOP("CMutaviView", "exact f(k²) (Maxwell)"),
     {320, 66, 520, 82},
     {"Liberation Sans", 13, 400},
     false},
};

} // namespace

CMutaviView::CMutaviView(QWidget* parent) : CanvasView(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setAccessibleName(tr("Bench"));
}

// The text alternative of the picture shown in place of the bench: what the photograph, the scheme
// and the formula sheet tell (the sheet's formulas and curves as words); empty on the bench itself.
QString CMutaviView::ShownPictureText() const {
    if (m_showPhoto)
        return tr("Photograph of the laboratory bench: an autotransformer with a knob, an ammeter A and a "
                  "voltmeter V wired to the first of two coaxial coils on a rail, and a second voltmeter V "
                  "wired to the second coil, which slides along the rail.");
    if (m_showScheme)
        return tr("Scheme of the experiment: the mains ~220 V feed an autotransformer; its output, measured "
                  "by voltmeter V1, drives the first coil L1 through ammeter A and a rheostat; the second "
                  "coil L2, coupled to L1 by the mutual inductance M, is closed by voltmeter V2.");
    if (m_showFormulas)
        return tr("Formula sheet: k² = [1 + (x/2R)²]⁻¹; M = μ0·w1·w2·R·f(k²); M = U2/(ω·I1). Three graphs "
                  "of f(k²) against k², for k² from 0 to 0.12 (f up to 0.01), from 0 to 0.5 (f up to 0.1) "
                  "and from 0 to 1 (f up to 1): the course's piecewise f(k²) in red, Maxwell's exact f(k²) "
                  "in blue; both rise from 0 ever faster with k².");
    return {};
}

void CMutaviView::OnPrepareDC() {
    const Rect client = clientRect();
    m_layout.Prepare(client.width(), client.height(), m_model);
}

int CMutaviView::BenchHeight(int width) const {
    BenchLayout layout = m_layout;
    CoilModel model = m_model;
    layout.Prepare(width, 1, model);
    const int labelsBottom = layout.RulerLabels().front().y + Font().height;
    return std::max(layout.m_rulerRect.bottom, labelsBottom);
}

void CMutaviView::OnDraw(Canvas& dc) {
    OnPrepareDC();
    if (m_showFormulas)
        DrawPicture(dc, 149);
    if (m_showScheme)
        DrawPicture(dc, 137);
    if (m_showPhoto)
        DrawPicture(dc, 152);
    if (m_showBench == 1 && m_activated == 1 && m_showPhoto == 0)
        DrawBench(dc);
    if (m_showBench == 1 && m_activated == 0 && m_showScheme == 0 && m_showPhoto == 0)
        DrawLockedScreen(dc);
}

void CMutaviView::DrawPicture(Canvas& dc, int bitmapId) {
    m_picture = MutaviBitmaps::Load(bitmapId);
    const Rect client = clientRect();
    dc.BitBlt({client.left, client.top, client.left + m_picture.width(), client.top + m_picture.height()},
              m_picture, {0, 0});
    m_picture = QImage();
    DrawPictureTexts(dc, bitmapId);
}

void CMutaviView::DrawPictureTexts(Canvas& dc, int bitmapId) {
    const Rect client = clientRect();
    const CanvasStateGuard keep(dc);
    dc.SetTextColor({0, 0, 0});
    dc.SetBkMode(BkMode::Transparent);
    for (const PictureText& word : kPictureTexts) {
        if (word.bitmapId != bitmapId)
            continue;
        dc.SelectFont(word.font);
        const Rect box{client.left + word.box.left, client.top + word.box.top, client.left + word.box.right,
                       client.top + word.box.bottom};
        if (word.centred)
            FittedText::Centred(dc, tr(word.text), box);
        else
            FittedText::TextOut(dc, {box.left, box.top + (box.height() - word.font.height) / 2},
                                tr(word.text), box);
    }
}

void CMutaviView::DrawPiece(Canvas& dc, int bitmapId, const ScenePiece& piece, int shift) {
    m_picture = MutaviBitmaps::Load(bitmapId);
    Rect destination = piece.rect;
    destination.left += shift;
    destination.right += shift;
    dc.StretchBlt(destination, m_picture, {0, 0, piece.baseWidth, piece.baseHeight});
    m_picture = QImage();
}

void CMutaviView::DrawBench(Canvas& dc) {
    DrawPiece(dc, 131, m_layout.m_sourcePiece, 0);
    DrawPiece(dc, 132, m_layout.m_rodPiece, 0);
    DrawPiece(dc, 134, m_layout.m_coilPiece, m_layout.m_coilShift);
    DrawPiece(dc, 133, m_layout.m_receiverPiece, 0);

    dc.SetTextColor({0, 0, 0});
    dc.SetBkColor({255, 255, 255});
    dc.SetBkMode(BkMode::Opaque);
    DrawRuler(dc);
    WriteDistance(dc);
    WriteReading(dc, kReadingU1, m_layout.m_v1TextPos, BenchTexts::Voltage1(m_model.m_voltage1));
    WriteReading(dc, kReadingI1, m_layout.m_a1TextPos, BenchTexts::Current1(m_model.Current1()));
    const double u2 = m_model.ComputeU2();
    if (m_model.ShouldChangeParameters())
        QueueChangeParametersMessage();
    WriteReading(dc, kReadingU2, m_layout.m_v2TextPos, BenchTexts::Voltage2(u2));
    // Under the scale, where the bench has nothing else: the exact model's coils, or the course's M
    // where it exceeds the course's L1 (no pair of coils couples above one).
    const int noteY = m_layout.m_rulerRect.bottom + 12;
    if (m_model.m_exact)
        dc.TextOut(m_layout.m_rulerRect.left, noteY,
                   tr("Exact model: Maxwell's M; L1 = L2 = %1 H by Wheeler; k = %2")
                       .arg(m_model.Inductance1(), 0, 'g', 4)
                       .arg(m_model.Coupling(), 0, 'f', 3));
    else if (m_model.CouplingAboveOne())
        dc.TextOut(m_layout.m_client.left + 8, noteY,
                   tr("M = %1 H > L1 = %2 H: a coupling above one; the course's model fails here")
                       .arg(m_model.m_mutual, 0, 'g', 4)
                       .arg(m_model.m_inductance1, 0, 'g', 4));
}

void CMutaviView::SetExactModel(bool exact) {
    if (m_model.m_exact == exact)
        return;
    m_model.m_exact = exact;
    invalidate();
    emit benchChanged();
}

void CMutaviView::WriteReading(Canvas& dc, int key, const TextPlace& at, const std::string& text) {
    dc.TextOut(at.x, at.y, Text(text));
    ShowReadingName(key, tr(kReadingNames[key]));
    ShowReadingValue(key, Text(text));
}

// "X = " and the distance; the reading's value is the number.
void CMutaviView::WriteDistance(Canvas& dc) {
    const std::string value = BenchTexts::DistanceValue(m_model.m_distance);
    dc.TextOut(m_layout.DistanceTextX(), m_layout.DistanceTextY(), Text(BenchTexts::kDistanceName + value));
    ShowReadingName(kReadingX, tr(kReadingNames[kReadingX]));
    ShowReadingValue(kReadingX, Text(value));
}

void CMutaviView::DrawRuler(Canvas& dc) {
    // The default pen and brush: a black outline, white inside.
    const CanvasStateGuard keep(dc);
    dc.SelectPen(Stock::BlackPen());
    dc.SelectBrush(Stock::WhiteBrush());
    dc.Rectangle(m_layout.m_rulerRect);
    for (const RulerTick& tick : m_layout.RulerTicks()) {
        dc.MoveTo(tick.x, tick.top);
        dc.LineTo(tick.x, tick.bottom);
    }
    for (const RulerLabel& label : m_layout.RulerLabels())
        dc.TextOut(label.x, label.y, Text(BenchTexts::RulerLabel(label.value)));
}

void CMutaviView::DrawLockedScreen(Canvas& dc) {
    const Rect client = clientRect();
    const int height = client.height();
    const int step = height / 20;
    const int x0 = client.left;
    const int y0 = client.top + 2 * step;

    const CanvasStateGuard keep(dc);
    {
        const CanvasStateGuard keepBrush(dc);
        dc.SelectBrush(m_blackBrush);
        dc.Rectangle(client);
        m_picture = MutaviBitmaps::Load(146);
        const double side = 0.7 * height;
        const int left = static_cast<int>(client.right - side);
        const int top = static_cast<int>(client.bottom - side);
        const int size = static_cast<int>(side);
        dc.StretchBlt({left, top, left + size, top + size}, m_picture,
                      {0, 0, m_picture.width(), m_picture.height()});
        m_picture = QImage();
    }

    dc.SetTextColor({255, 0, 0});
    dc.SetBkColor({0, 0, 0});
    dc.TextOut(x0 + 200, y0, tr("INVESTIGATION OF MUTUAL INDUCTIVITY"));
    dc.TextOut(x0 + 40, y0 + 3 * step, tr("The program is deactivated."));
    dc.TextOut(x0 + 40, y0 + 4 * step,
               tr("To activate it you should answer the questions (menu 'File', item 'Start')"));
}

bool CMutaviView::OnKeyDown(unsigned nChar, unsigned, unsigned) {
    if (!StepCoil(nChar))
        return false;
    RepaintMoved();
    return true;
}

bool CMutaviView::StepCoil(unsigned nChar) {
    if (!(m_showBench == 1 && m_activated == 1))
        return false;
    if (nChar == kVirtualKeyReturn || nChar == kVirtualKeySpace) {
        RepaintMoved(); // the reading recorded is the one shown
        emit recordRequested();
        return true;
    }
    if (nChar != kVirtualKeyRight && nChar != kVirtualKeyLeft)
        return false;
    const std::vector<Rect> before = MovingAreas();
    if (nChar == kVirtualKeyRight)
        m_layout.StepRight();
    else
        m_layout.StepLeft();
    m_model.m_distance = m_layout.Distance();
    m_model.ComputeU2();
    if (m_model.ShouldChangeParameters())
        QueueChangeParametersMessage();
    // What moved, where it was and where it is: the rest of the bench stays as it was drawn.
    const std::vector<Rect> after = MovingAreas();
    if (m_moved.empty())
        m_moved = before;
    for (std::size_t i = 0; i < after.size(); ++i)
        m_moved[i] = Union(Union(m_moved[i], before[i]), after[i]);
    return true;
}

void CMutaviView::RepaintMoved() {
    if (m_moved.empty())
        return;
    invalidate(m_moved);
    m_moved.clear();
}

Rect CMutaviView::Union(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// A text's box with half its height either side for overhanging glyphs, as the window canvas counts it.
Rect CMutaviView::TextBox(Canvas& dc, int x, int y, const QString& text) {
    const Size extent = dc.GetTextExtent(text);
    return {x - extent.height / 2, y, x + extent.width + extent.height / 2, y + extent.height};
}

std::vector<Rect> CMutaviView::MovingAreas() {
    OnPrepareDC();
    std::unique_ptr<Canvas> dc = windowDC(); // measures only
    const Rect coil = m_layout.m_coilPiece.rect;
    const int shift = m_layout.m_coilShift;
    const int noteY = m_layout.m_rulerRect.bottom + 12;
    return {
        // The coil with the rod it slides on, in its band of the bench.
        {coil.left + shift, coil.top, coil.right + shift, coil.bottom},
        TextBox(*dc, m_layout.DistanceTextX(), m_layout.DistanceTextY(),
                Text(BenchTexts::kDistanceName + BenchTexts::DistanceValue(m_model.m_distance))),
        TextBox(*dc, m_layout.m_v2TextPos.x, m_layout.m_v2TextPos.y,
                Text(BenchTexts::Voltage2(m_model.m_voltage2))),
        // The note under the scale names k or M, which follow X.
        {m_layout.m_client.left, noteY, m_layout.m_client.right, noteY + 2 * dc->GetTextExtent("M").height},
    };
}

bool CMutaviView::PressRepeatedly(unsigned nChar, int presses) {
    for (int i = 0; i < presses; ++i) {
        const int shift = m_layout.m_coilShift;
        if (!OnKeyDown(nChar))
            return i > 0;
        if (m_layout.m_coilShift == shift)
            break; // at the end of the scale: further presses change nothing
    }
    return presses > 0;
}

// Home and End: to the start and the end of the travel; Page Up and Page Down: ten steps towards the
// end and the start, as a slider's keys go.
bool CMutaviView::MoveByPage(int key) {
    constexpr int kPage = 10;
    constexpr int kWholeTravel = std::numeric_limits<int>::max();
    switch (key) {
    case Qt::Key_Home:
        return PressRepeatedly(kVirtualKeyLeft, kWholeTravel);
    case Qt::Key_End:
        return PressRepeatedly(kVirtualKeyRight, kWholeTravel);
    case Qt::Key_PageUp:
        return PressRepeatedly(kVirtualKeyRight, kPage);
    case Qt::Key_PageDown:
        return PressRepeatedly(kVirtualKeyLeft, kPage);
    default:
        return false;
    }
}

void CMutaviView::keyPressEvent(QKeyEvent* event) {
    if (MoveByPage(event->key())) {
        event->accept();
        return;
    }
    unsigned key = 0;
    if (event->key() == Qt::Key_Right)
        key = kVirtualKeyRight;
    else if (event->key() == Qt::Key_Left)
        key = kVirtualKeyLeft;
    else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat())
        key = kVirtualKeyReturn; // a held key records once
    else if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        key = kVirtualKeySpace;
    // Each arrow press moves the coil at once; the bench shows the moves at most once a frame, so that a
    // held key or fast presses never leave it behind the keyboard.
    if ((key == kVirtualKeyRight || key == kVirtualKeyLeft) && StepCoil(key)) {
        m_repaintMoved.Request();
        event->accept();
        return;
    }
    if (key && OnKeyDown(key, 1, 0)) {
        event->accept();
        return;
    }
    CanvasView::keyPressEvent(event);
}

void CMutaviView::QueueChangeParametersMessage() {
    if (m_messagePending)
        return;
    m_messagePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            MessageBox::Show(this, tr(kChangeParameters), MessageBox::Icon::Warning);
            m_messagePending = false;
        },
        Qt::QueuedConnection);
}

void CMutaviView::ShowOnly(int* flag) {
    m_showBench = m_showPhoto = m_showScheme = m_showFormulas = 0;
    *flag = 1;
    setAccessibleDescription(ShownPictureText());
    invalidate();
}

void CMutaviView::OnImage() {
    ShowOnly(&m_showPhoto);
}
void CMutaviView::OnCloseAllImages() {
    ShowOnly(&m_showBench);
}
void CMutaviView::OnScheme() {
    ShowOnly(&m_showScheme);
}
void CMutaviView::OnGraphsAndFormulas() {
    ShowOnly(&m_showFormulas);
}

void CMutaviView::OnStart() {
    // Each run starts afresh; OK hands over the verdict, Cancel nothing.
    CStartDlg dialog;
    if (dialog.DoModal() == IDOK)
        SetActivated(dialog.m_passed);
}

void CMutaviView::OnSetParameters() {
    if (m_activated == 0)
        return;
    CParamsDlg dialog(nullptr, this);
    if (dialog.DoModal() == IDOK) {
        m_layout.m_coilShift = 0; // the movable coil back at its starting place
        invalidate();
        emit benchChanged();
    }
}

void CMutaviView::SetActivated(int activated) {
    m_activated = activated;
    invalidate();
}

void CMutaviView::AcceptParameters(ParameterSettings& dialog) {
    dialog.ApplyTo(m_model, m_layout.m_scaleLength);
    m_layout.m_coilShift = 0;
    invalidate();
    emit benchChanged();
}

void CMutaviView::ApplyOptions(const BenchOptions& options) {
    if (options.ChangesParameters()) {
        options.ApplyParameters(m_model, m_layout.m_scaleLength);
        m_layout.m_coilShift = 0;
    }
    invalidate();
    PressRepeatedly(kVirtualKeyRight, options.steps);
    emit benchChanged();
}
