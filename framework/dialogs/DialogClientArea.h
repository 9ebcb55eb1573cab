#pragma once

#include <QImage>
#include <QWidget>

// The client area of a dialog too large for its screen, scrolled inside the dialog: it holds the
// controls at their places and shows the dialog's client layer (its painted pictures) beneath them.
class DialogClientArea : public QWidget {
public:
    DialogClientArea(const QImage& layer, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& m_layer;
};
