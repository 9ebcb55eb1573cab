// Test entry for the programs that need a QApplication: offscreen platform, the C locale (texts and
// numbers as the sources have them, whatever the desktop's language), settings and user data in
// temporary folders. The offscreen screen is LAB_TEST_SCREEN ("WIDTHxHEIGHT@RATIO[/FONTDPI]": device
// pixels, device pixels per logical pixel and the dots per inch fonts are set at, 96 if not given), by
// default 1280x1024@1, the common classroom screen.
#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The offscreen platform with one screen as LAB_TEST_SCREEN gives it, described in a file in folder.
QByteArray OffscreenPlatform(const QTemporaryDir& folder) {
    const QString wanted = qEnvironmentVariable("LAB_TEST_SCREEN", QStringLiteral("1280x1024@1"));
    const QRegularExpressionMatch screen =
        QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)@(\\d+)(?:/(\\d+))?$")).match(wanted);
    if (!screen.hasMatch()) {
        std::fprintf(stderr, "LAB_TEST_SCREEN wants WIDTHxHEIGHT@RATIO[/FONTDPI], not %s\n",
                     qPrintable(wanted));
        std::exit(2);
    }
    const QString path = folder.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::exit(2);
    // The platform's screen is given in logical pixels, as a high-density display reports itself.
    const int ratio = std::max(1, screen.captured(3).toInt());
    // Fonts at this density with no scaling of the rest: logical and base density alike.
    const QString fontDpi = screen.captured(4).isEmpty() ? QStringLiteral("96") : screen.captured(4);
    file.write(QStringLiteral(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": %1, "height": %2,)"
                              R"( "logicalDpi": %4, "logicalBaseDpi": %4, "dpr": %3}]})")
                   .arg(screen.captured(1).toInt() / ratio)
                   .arg(screen.captured(2).toInt() / ratio)
                   .arg(ratio)
                   .arg(fontDpi)
                   .toUtf8());
    return "offscreen:configfile=" + path.toLocal8Bit();
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir platformFolder;
    setenv("QT_QPA_PLATFORM", OffscreenPlatform(platformFolder).constData(), 1);
    setenv("LC_ALL", "C", 1);
    setenv("LANG", "C", 1);
    QTemporaryDir configHome;
    setenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit().constData(), 1);
    QTemporaryDir dataHome; // recovery files of the programs
    setenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
