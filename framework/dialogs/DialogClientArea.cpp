/*
 * Draws an image it holds only by reference, so that image must outlive the widget.
 */
#include "DialogClientArea.h"

#include <QPainter>

DialogClientArea::DialogClientArea(const QImage& layer, QWidget* parent) : QWidget(parent), m_layer(layer) {}

void DialogClientArea::paintEvent(QPaintEvent*) {
    if (m_layer.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_layer);
}
