#include "Dialog.h"

#include "ControlNames.h"
#include "DataExchange.h"
#include "DialogClientArea.h"
#include "DialogGroupBox.h"
#include "DialogLayout.h"
#include "ImageCanvas.h"
#include "LayoutMnemonics.h"
#include "ListView.h"
#include "MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

Dialog::ModalRunner& CurrentRunner() {
    static Dialog::ModalRunner runner;
    return runner;
}

constexpr int kIconSize = 32; // px, an icon control sizes itself to the icon

} // namespace

Dialog::Dialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    // A modal frame: a title with the system menu and the close button, and nothing else (the
    // customised hints keep the window manager from adding minimise and maximise buttons).
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_template(dialogTemplate),
      m_baseUnits(DialogUnits::TemplateFont(dialogTemplate.fontFace, dialogTemplate.fontPointSize)),
      m_units(m_baseUnits) {
    LayoutMnemonics::Install();
    setFont(DialogUnits::TemplateFont(m_template.fontFace, m_template.fontPointSize));
    setWindowTitle(TemplateText(m_template.caption));
    setModal(true);
    QWidget* previous = nullptr;
    for (const ControlTemplate& item : m_template.controls) {
        QWidget* widget = MakeControl(item);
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
    PlaceControls();
    NameControls();
}

void Dialog::PlaceControls() {
    SizeToScreen(QSize(m_units.ToPixelsX(m_template.width), m_units.ToPixelsY(m_template.height)));
    for (const Control& control : m_controls) {
        const ControlTemplate& item = *control.item;
        control.widget->setGeometry(
            item.kind == ControlKind::Icon
                ? QRect(m_units.ToPixelsX(item.x), m_units.ToPixelsY(item.y), kIconSize, kIconSize)
                : m_units.ToPixels(item.x, item.y, item.width, item.height));
    }
}

QSize Dialog::AvailableSize() const {
    const QScreen* shownOn = screen();
    if (!shownOn)
        return {};
    // Before the window manager has framed the dialog, room for a title bar and borders.
    constexpr QSize kFrameAllowance(12, 40); // px
    const QSize frame = isVisible() && frameGeometry() != geometry()
                            ? frameGeometry().size() - geometry().size()
                            : kFrameAllowance;
    return shownOn->availableGeometry().size() - frame;
}

QSize Dialog::ClientSize() const {
    return m_client ? m_client->size() : size();
}

QWidget* Dialog::ClientWidget() {
    return m_client ? static_cast<QWidget*>(m_client) : this;
}

void Dialog::SizeToScreen(QSize client) {
    const QSize room = AvailableSize();
    const bool fits = room.isEmpty() || (client.width() <= room.width() && client.height() <= room.height());
    if (fits && !m_scroll) {
        setFixedSize(client);
        return;
    }
    if (!m_scroll)
        MoveControlsIntoScrolledArea();
    m_client->setFixedSize(client);
    // A scroll bar across takes height, one down takes width.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    const bool across = client.width() > room.width();
    const bool down = client.height() + (across ? bar : 0) > room.height();
    const QSize shown(std::min(client.width() + (down ? bar : 0), room.width()),
                      std::min(client.height() + (across ? bar : 0), room.height()));
    setFixedSize(shown);
    m_scroll->setGeometry(rect());
}

// Once for the dialog: its controls move, in template order (which keeps the tab order), into an area
// that scrolls; the group boxes stay beneath the controls they frame.
void Dialog::MoveControlsIntoScrolledArea() {
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(false);
    m_scroll->setFocusPolicy(Qt::NoFocus); // the keys go to the controls; the area follows the focus
    m_client = new DialogClientArea(m_clientLayer, m_scroll);
    for (const Control& control : m_controls) {
        const bool hidden = control.widget->isHidden();
        control.widget->setParent(m_client);
        control.widget->setVisible(!hidden);
    }
    for (const Control& control : m_controls)
        if (control.item->kind == ControlKind::GroupBox)
            control.widget->lower();
    m_scroll->setWidget(m_client);
    m_scroll->show();
    // The area opens at its top left, where reading starts; it follows the focus as it moves from control
    // to control, not when the dialog takes it first.
    connect(qApp, &QApplication::focusChanged, m_scroll, [this](QWidget* old, QWidget* now) {
        if (old && now && m_client->isAncestorOf(old) && m_client->isAncestorOf(now))
            m_scroll->ensureWidgetVisible(now);
    });
}

void Dialog::Relayout() {
    const DialogUnits fitted = DialogLayout::Fit(*this, m_units, AvailableSize());
    if (fitted.FactorX() == m_units.FactorX() && fitted.FactorY() == m_units.FactorY())
        return;
    m_units = fitted;
    PlaceControls();
    if (!isVisible() || !screen())
        return;
    // Grown while shown: kept on its screen.
    const QRect screenArea = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    move(std::clamp(frame.left(), screenArea.left(),
                    std::max(screenArea.left(), screenArea.right() - frame.width())),
         std::clamp(frame.top(), screenArea.top(),
                    std::max(screenArea.top(), screenArea.bottom() - frame.height())));
}

void Dialog::ReserveText(int id, const QString& text) {
    m_reservedTexts[id].append(text);
}

QStringList Dialog::ReservedTexts(int id) const {
    const auto found = m_reservedTexts.find(id);
    return found == m_reservedTexts.end() ? QStringList() : found->second;
}

QRect Dialog::PictureArea(QSize) const {
    return {};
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
    m_reservedTexts.clear();
    if (m_units.FactorX() != 1 || m_units.FactorY() != 1) {
        m_units = m_baseUnits;
        PlaceControls();
    }
    m_focusFirst = OnInitDialog();
    Relayout();
}

void Dialog::EndDialog(int result) {
    m_ended = true;
    m_result = result;
    done(result);
}

bool Dialog::UpdateData(bool saveAndValidate) {
    DataExchange exchange(*this, saveAndValidate);
    DoDataExchange(&exchange);
    if (!saveAndValidate)
        Relayout(); // room for the values just shown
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
    Relayout();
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
    } else {
        button->setChecked(checked);
    }
    if (group)
        KeepOneTabStop(*group);
}

// A group of options is one Tab stop, as on the desktop: its checked button, or its first where none is
// checked. Qt moves the stop only when a button takes the focus, so a group checked or cleared from the
// program would keep the stop on a button the student chose before.
void Dialog::KeepOneTabStop(QButtonGroup& group) {
    const QList<QAbstractButton*> buttons = group.buttons();
    if (buttons.isEmpty())
        return;
    QAbstractButton* stop = group.checkedButton() ? group.checkedButton() : buttons.front();
    for (QAbstractButton* button : buttons)
        button->setFocusPolicy(button == stop ? Qt::FocusPolicy(button->focusPolicy() | Qt::TabFocus)
                                              : Qt::FocusPolicy(button->focusPolicy() & ~Qt::TabFocus));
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

// Work starts at the first field the student fills in (a writable edit, a trackbar, an option), even
// where the template's tab order puts the buttons first; a dialog without one (a read-only table)
// starts at its first control in the tab order.
void Dialog::FocusFirstControl() {
    const auto focusable = [](const QWidget* widget) {
        return !widget->isHidden() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
    };
    const auto isEntry = [](const ControlTemplate& item) {
        return (item.kind == ControlKind::Edit && !(item.style & StyleReadOnly)) ||
               item.kind == ControlKind::Trackbar || item.kind == ControlKind::RadioButton;
    };
    QWidget* first = nullptr;
    for (const Control& control : m_controls)
        if (focusable(control.widget) && isEntry(*control.item)) {
            first = control.widget;
            break;
        }
    for (auto it = m_controls.begin(); !first && it != m_controls.end(); ++it)
        if (focusable(it->widget))
            first = it->widget;
    if (!first)
        return;
    first->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(first))
        edit->selectAll();
}

// At the screen's device pixel ratio, so that pictures on the client area are drawn sharp; the canvas
// on it keeps drawing in logical pixels.
QSize Dialog::ClientLayerSize() const {
    return ClientSize() * devicePixelRatioF();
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
    ClientWidget()->update();
}

void Dialog::Invalidate() {
    ClearClientLayer();
    {
        ImageCanvas canvas(m_clientLayer);
        OnPaint(canvas);
    }
    ClientWidget()->update();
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

void Dialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMinimized))
        return;
    // After the window manager has finished minimising: then it is asked to show the dialog again.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || !(windowState() & Qt::WindowMinimized))
            return;
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        raise();
        activateWindow();
    });
}

void Dialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (m_clientLayer.isNull() || m_client)
        return; // a scrolled client area shows the layer itself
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
