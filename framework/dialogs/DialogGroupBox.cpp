#include "DialogGroupBox.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kTitleIndent = 7; // px from the left edge to the title
constexpr int kTitlePad = 1;    // px of background either side of the title

} // namespace

DialogGroupBox::DialogGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

int DialogGroupBox::FrameTop() const {
    return std::max(0, fontMetrics().height() / 2 - 1);
}

int DialogGroupBox::TitleRoom() const {
    return width() - 2 * kTitleIndent;
}

void DialogGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const int top = FrameTop();
    // Etched edge: a shadow line with a highlight line one pixel inside and below it.
    const QRect frame(0, top, width() - 1, height() - top - 1);
    painter.setPen(colours.color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1).adjusted(0, 0, -1, -1));
    painter.setPen(colours.color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    if (title().isEmpty())
        return;
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = std::min(metrics.horizontalAdvance(title()), TitleRoom());
    const QRect titleRect(kTitleIndent, 0, std::max(0, textWidth), metrics.height());
    painter.fillRect(titleRect.adjusted(-kTitlePad, 0, kTitlePad, 0), colours.color(QPalette::Window));
    painter.setPen(colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}
