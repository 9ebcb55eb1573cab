#include "AboutDlg.h"

#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

// Dialog units of a font: x = average character width / 4, y = character height / 8.
struct DialogUnits {
    double x;
    double y;
    QRect Rect(int left, int top, int width, int height) const {
        return QRect(int(std::lround(left * x)), int(std::lround(top * y)), int(std::lround(width * x)),
                     int(std::lround(height * y)));
    }
};

DialogUnits UnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const double averageWidth = (metrics.horizontalAdvance(alphabet) / 26.0 + 1) / 2.0;
    return {averageWidth / 4.0, metrics.height() / 8.0};
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    setFont(font);
    const DialogUnits du = UnitsOf(font);
    setWindowTitle(QStringLiteral("О Программе..."));
    setFixedSize(du.Rect(0, 0, 267, 55).size());

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/quellor/res/icon128.png")).pixmap(32, 32));
    icon->move(du.Rect(11, 14, 0, 0).topLeft());
    icon->resize(32, 32);

    auto* title = new QLabel(QStringLiteral("Quellor. Версия 2.0"), this);
    title->setObjectName(QStringLiteral("title"));
    title->setGeometry(du.Rect(40, 12, 155, 8));
    auto* second = new QLabel(QStringLiteral("Лабораторная работа по ТОЭ"), this);
    second->setObjectName(QStringLiteral("about"));
    second->setGeometry(du.Rect(40, 25, 119, 8));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(du.Rect(210, 7, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
