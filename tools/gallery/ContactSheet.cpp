// One contact sheet of a gallery folder: every shot scaled into a grid, its name beneath.
//   gallery_sheet OUT.png TITLE SHOT.png...
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kColumns = 4;
constexpr int kThumbWidth = 640; // px
constexpr int kCaption = 28;     // px under each shot
constexpr int kGap = 16;         // px
constexpr int kTitle = 48;       // px

} // namespace

int main(int argc, char* argv[]) {
    // Built before the arguments are counted because Qt takes its own options, such as -platform,
    // out of the list; drawing text on an image needs it too.
    QGuiApplication qt(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 4) {
        std::fputs("usage: gallery_sheet OUT.png TITLE SHOT.png...\n", stderr);
        return 2;
    }
    const QStringList shots = arguments.mid(3);
    // The first shot sets the cell height for the whole sheet, so an unreadable one ends the run;
    // a later one only leaves its cell empty.
    QImage first(shots.front());
    if (first.isNull()) {
        std::fprintf(stderr, "gallery_sheet: cannot read %s\n", qPrintable(shots.front()));
        return 1;
    }
    // Multiplies before dividing to keep integer precision: a 1920 × 1080 shot gives 640 * 1080 /
    // 1920 = 360.
    const int thumbHeight = kThumbWidth * first.height() / first.width();
    // Rounds up so that a partly filled last row counts: 5 shots give (5 + 3) / 4 = 2 rows.
    const int rows = (int(shots.size()) + kColumns - 1) / kColumns;
    QImage sheet(kGap + kColumns * (kThumbWidth + kGap), kTitle + rows * (thumbHeight + kCaption + kGap),
                 QImage::Format_RGB32);
    sheet.fill(QColor(235, 235, 235));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font("DejaVu Sans");
    font.setPixelSize(22);
    painter.setFont(font);
    painter.drawText(QRect(kGap, 0, sheet.width(), kTitle), Qt::AlignVCenter, arguments.at(2));
    font.setPixelSize(16);
    painter.setFont(font);
    for (int i = 0; i < shots.size(); ++i) {
        const QImage shot(shots.at(i));
        // Fills row by row: with a height of 360, shot 5 falls in column 1, row 1, at x = 16 + 656
        // = 672 and y = 48 + 404 = 452.
        const QRect cell(kGap + (i % kColumns) * (kThumbWidth + kGap),
                         kTitle + (i / kColumns) * (thumbHeight + kCaption + kGap), kThumbWidth, thumbHeight);
        if (!shot.isNull())
            painter.drawImage(cell, shot.scaled(cell.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        painter.drawText(QRect(cell.left(), cell.bottom() + 2, cell.width(), kCaption), Qt::AlignLeft,
                         QFileInfo(shots.at(i)).completeBaseName());
    }
    painter.end();
    // With no format given, Qt picks it from the suffix of OUT.
    if (!sheet.save(arguments.at(1))) {
        std::fprintf(stderr, "gallery_sheet: cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
