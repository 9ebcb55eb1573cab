#include "Dialog.h"

#include "ControlNames.h"
#include "DataExchange.h"
#include "DialogGroupBox.h"
#include "ImageCanvas.h"
#include "ListView.h"
#include "MessageBox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>

#include <algorithm>

namespace {

Dialog::ModalRunner& CurrentRunner() {
    static Dialog::ModalRunner runner;
    return runner;
}

constexpr int kIconSize = 32; // px, an icon control sizes itself to the icon

} // namespace

Dialog::Dialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_template(dialogTemplate),
      m_units(DialogUnits::TemplateFont(dialogTemplate.fontFace, dialogTemplate.fontPointSize)) {
    setFont(DialogUnits::TemplateFont(m_template.fontFace, m_template.fontPointSize));
    setWindowTitle(TemplateText(m_template.caption));
    setFixedSize(m_units.ToPixelsX(m_template.width), m_units.ToPixelsY(m_template.height));
    setModal(true);
    QWidget* previous = nullptr;
    for (const ControlTemplate& item : m_template.controls) {
        QWidget* widget = MakeControl(item);
        widget->setGeometry(
            item.kind == ControlKind::Icon
                ? QRect(m_units.ToPixelsX(item.x), m_units.ToPixelsY(item.y), kIconSize, kIconSize)
                : m_units.ToPixels(item.x, item.y, item.width, item.height));
        if (item.style & StyleHidden)
            widget->hide();
        if (item.style & StyleDisabled)
            widget->setEnabled(false);
        if (widget->focusPolicy() != Qt::NoFocus) {
            if (previous)
                setTabOrder(previous, widget);
            previous = widget;
        }
        m_controls.push_back({&item, widget});
        if (item.id != IDC_STATIC)
            m_byId[item.id] = widget;
    }
    NameControls();
}

Dialog::~Dialog() = default;

QString Dialog::TemplateText(const char* text) const {
    if (!text)
        return {};
    return m_template.context ? QCoreApplication::translate(m_template.context, text)
                              : QString::fromUtf8(text);
}

QWidget* Dialog::MakeControl(const ControlTemplate& item) {
    const QString text = item.kind == ControlKind::Icon ? QString::fromUtf8(item.text ? item.text : "")
                                                        : TemplateText(item.text);
    const int id = item.id;
    switch (item.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
        auto* button = new QPushButton(text, this);
        button->setDefault(item.kind == ControlKind::DefaultPushButton);
        button->setFlat(item.style & StyleFlat);
        connect(button, &QPushButton::clicked, this, [this, id] { ClickButton(id); });
        return button;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(text, this);
        edit->setReadOnly(item.style & StyleReadOnly);
        return edit;
    }
    case ControlKind::Static: {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::GroupBox: {
        // Drawn beneath the controls it frames, which stay its siblings and get the clicks.
        auto* group = new DialogGroupBox(text, this);
        group->lower();
        return group;
    }
    case ControlKind::ReportList: {
        auto* list = new ListView(this);
        list->setWindowTitle(text); // the window text of a report list is never shown
        return list;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(text, this);
        // Its group governs it; auto-exclusive as the platform's radio buttons are, which is also what
        // makes it a radio button (not a check box) for a screen reader.
        radio->setAutoExclusive(true);
        if (m_radioGroups.empty() || (item.style & StyleGroup)) {
            m_radioGroups.push_back(new QButtonGroup(this));
            m_radioGroups.back()->setExclusive(true);
        }
        m_radioGroups.back()->addButton(radio, id);
        return radio;
    }
    case ControlKind::Trackbar: {
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setTickPosition((item.style & StyleNoTicks) ? QSlider::NoTicks : QSlider::TicksBelow);
        connect(slider, &QSlider::valueChanged, this, [this, id] { OnHScroll(id); });
        return slider;
    }
    case ControlKind::Icon: {
        auto* label = new QLabel(this);
        label->setPixmap(QIcon(text).pixmap(kIconSize, kIconSize));
        return label;
    }
    }
    return new QWidget(this);
}

void Dialog::NameControls() {
    const auto shownText = [this](std::size_t i) {
        const QWidget* widget = m_controls[i].widget;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            return label->text();
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            return group->title();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            return button->text();
        return QString();
    };
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        // A template's own name is translated like its texts.
        const char* own = m_template.controls[i].name;
        const QString name =
            own ? TemplateText(own) : ControlNames::NameOf(m_template.controls, i, shownText);
        if (!name.isEmpty())
            m_controls[i].widget->setAccessibleName(name);
    }
}

int Dialog::DoModal() {
    if (CurrentRunner()) {
        Open();
        CurrentRunner()(*this);
        if (!m_ended)
            EndDialog(IDCANCEL);
        return m_result;
    }
    Prepare();
    exec();
    return m_ended ? m_result : IDCANCEL;
}

void Dialog::Open() {
    Prepare();
    show();
}

void Dialog::Initialize() {
    Prepare();
}

void Dialog::Prepare() {
    m_ended = false;
    m_result = IDCANCEL;
    m_focusFirst = OnInitDialog();
}

void Dialog::EndDialog(int result) {
    m_ended = true;
    m_result = result;
    done(result);
}

bool Dialog::UpdateData(bool saveAndValidate) {
    DataExchange exchange(*this, saveAndValidate);
    DoDataExchange(&exchange);
    return !exchange.Failed();
}

void Dialog::DoDataExchange(DataExchange*) {}

bool Dialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void Dialog::OnOK() {
    if (!UpdateData(true))
        return;
    if (m_acceptCheck) {
        const QString refusal = m_acceptCheck();
        if (!refusal.isEmpty()) {
            MessageBox::Show(this, refusal, MessageBox::Icon::Warning);
            return;
        }
    }
    EndDialog(IDOK);
}

void Dialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void Dialog::OnHScroll(int) {}

void Dialog::OnPaint(Canvas&) {}

void Dialog::BindCommand(int id, std::function<void()> handler) {
    m_commands[id] = std::move(handler);
}

void Dialog::accept() {
    OnOK();
}

void Dialog::reject() {
    OnCancel();
}

void Dialog::ClickButton(int id) {
    if (auto found = m_commands.find(id); found != m_commands.end())
        found->second();
    else if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

QWidget* Dialog::GetDlgItem(int id) const {
    auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second;
}

QString Dialog::GetDlgItemText(int id) const {
    QWidget* widget = GetDlgItem(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title();
    return {};
}

void Dialog::SetDlgItemText(int id, const QString& text) {
    QWidget* widget = GetDlgItem(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
        edit->setCursorPosition(0); // shown from its beginning, as the old edits did
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(text);
}

bool Dialog::IsDlgButtonChecked(int id) const {
    auto* button = Item<QAbstractButton>(id);
    return button && button->isChecked();
}

QButtonGroup* Dialog::RadioGroupOf(int id) const {
    for (QButtonGroup* group : m_radioGroups)
        if (group->button(id))
            return group;
    return nullptr;
}

void Dialog::CheckDlgButton(int id, bool checked) {
    auto* button = Item<QAbstractButton>(id);
    if (!button)
        return;
    QButtonGroup* group = RadioGroupOf(id);
    if (group && !checked) {
        // An exclusive group keeps its checked button; lift the rule for the moment of clearing.
        group->setExclusive(false);
        button->setChecked(false);
        group->setExclusive(true);
        return;
    }
    button->setChecked(checked);
}

void Dialog::CheckRadioButton(int firstId, int lastId, int id) {
    for (int other = firstId; other <= lastId; ++other)
        if (other != id)
            CheckDlgButton(other, false);
    CheckDlgButton(id, true);
}

void Dialog::SetTrackbarRange(int id, int minimum, int maximum) {
    if (auto* slider = Item<QSlider>(id)) {
        const QSignalBlocker quiet(slider);
        slider->setRange(minimum, maximum);
    }
}

void Dialog::SetTrackbarPos(int id, int position) {
    if (auto* slider = Item<QSlider>(id)) {
        const QSignalBlocker quiet(slider);
        slider->setValue(position);
    }
}

int Dialog::TrackbarPos(int id) const {
    auto* slider = Item<QSlider>(id);
    return slider ? slider->value() : 0;
}

void Dialog::GotoDlgCtrl(int id) {
    QWidget* widget = GetDlgItem(id);
    if (!widget)
        return;
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->selectAll();
}

void Dialog::FocusFirstControl() {
    for (const Control& control : m_controls) {
        QWidget* widget = control.widget;
        if (widget->isHidden() || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        widget->setFocus(Qt::TabFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->selectAll();
        return;
    }
}

// At the screen's device pixel ratio, so that pictures on the client area are drawn sharp; the canvas
// on it keeps drawing in logical pixels.
QSize Dialog::ClientLayerSize() const {
    return size() * devicePixelRatioF();
}

void Dialog::ClearClientLayer() {
    m_clientLayer = QImage(ClientLayerSize(), QImage::Format_ARGB32_Premultiplied);
    m_clientLayer.setDevicePixelRatio(devicePixelRatioF());
    m_clientLayer.fill(Qt::transparent);
}

void Dialog::PaintClient(const std::function<void(Canvas&)>& draw) {
    if (m_clientLayer.size() != ClientLayerSize() || m_clientLayer.devicePixelRatio() != devicePixelRatioF())
        ClearClientLayer();
    {
        ImageCanvas canvas(m_clientLayer);
        draw(canvas);
    }
    update();
}

void Dialog::Invalidate() {
    ClearClientLayer();
    {
        ImageCanvas canvas(m_clientLayer);
        OnPaint(canvas);
    }
    update();
}

void Dialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (m_focusFirst) {
        FocusFirstControl();
        m_focusFirst = false;
    }
    Invalidate();
}

void Dialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (m_clientLayer.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_clientLayer);
}

int Dialog::EditTextRoom(const QLineEdit* edit) {
    const int frame =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
    const QMargins margins = edit->textMargins();
    constexpr int kInnerMargin = 2; // px each side between the frame and the text
    constexpr int kCursor = 1;      // px of the cursor after the last character
    return edit->width() - 2 * frame - 2 * kInnerMargin - margins.left() - margins.right() - kCursor;
}

void Dialog::FitEditToText(QLineEdit* edit, const QString& text) {
    const int growth = edit->fontMetrics().horizontalAdvance(text) - EditTextRoom(edit);
    if (growth <= 0)
        return;
    const QRect old = edit->geometry();
    auto rightmost = [this] {
        int right = 0;
        for (const Control& control : m_controls)
            right = std::max(right, control.widget->geometry().right());
        return right;
    };
    const int before = rightmost();
    for (const Control& control : m_controls) {
        const QRect r = control.widget->geometry();
        if (control.widget != edit && r.left() > old.right() && r.top() <= old.bottom() &&
            r.bottom() >= old.top())
            control.widget->move(r.left() + growth, r.top());
    }
    edit->resize(old.width() + growth, old.height());
    if (const int wider = rightmost() - before; wider > 0)
        setFixedWidth(width() + wider);
}

Dialog::ModalRunner Dialog::SetModalRunner(ModalRunner runner) {
    ModalRunner previous = std::move(CurrentRunner());
    CurrentRunner() = std::move(runner);
    return previous;
}

ScopedModalRunner::ScopedModalRunner(Dialog::ModalRunner runner)
    : m_previous(Dialog::SetModalRunner(std::move(runner))) {}

ScopedModalRunner::~ScopedModalRunner() {
    Dialog::SetModalRunner(std::move(m_previous));
}
