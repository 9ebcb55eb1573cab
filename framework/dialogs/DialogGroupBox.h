#pragma once

#include <QGroupBox>

// A dialog's group box as the old platform drew it: an etched frame whose top edge runs through the
// middle of the title's line, the title 7 px in from the left on the dialog's background. The
// controls it frames are its siblings; it lies beneath them and takes no clicks and no focus.
class DialogGroupBox : public QGroupBox {
public:
    explicit DialogGroupBox(const QString& title, QWidget* parent = nullptr);

    // Top edge of the frame in widget pixels: half the font height, less one.
    int FrameTop() const;
    // Pixels of the width that the title's text may take: all but its indent on either side.
    int TitleRoom() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
