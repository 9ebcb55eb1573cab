#include "MutaviBitmaps.h"

#include "HighResolutionBitmaps.h"

#include <QString>

#include <map>

// The resources live in a static library: registering them once keeps the linker from dropping them.
// (Q_INIT_RESOURCE must be used outside any namespace.)
static int RegisterMutaviResources() {
    Q_INIT_RESOURCE(mutavi);
    return 0;
}

static void InitResources() {
    static const int registered = RegisterMutaviResources();
    (void)registered;
}

QImage MutaviBitmaps::Load(int id) {
    InitResources();
    // Decoded once; the copies share the pixels.
    static std::map<int, QImage> decoded;
    auto found = decoded.find(id);
    if (found == decoded.end()) {
        const QString path = QStringLiteral(":/mutavi/bitmap%1.png").arg(id);
        found = decoded.emplace(id, HighResolutionBitmaps::Load(path, QImage::Format_RGB32)).first;
    }
    return found->second;
}

QString MutaviBitmaps::IconPath(int id) {
    InitResources();
    return QStringLiteral(":/mutavi/icon%1_32.png").arg(id);
}

QIcon MutaviBitmaps::Icon(int id) {
    InitResources();
    QIcon icon;
    icon.addFile(QStringLiteral(":/mutavi/icon%1_32.png").arg(id), QSize(32, 32));
    icon.addFile(QStringLiteral(":/mutavi/icon%1_16.png").arg(id), QSize(16, 16));
    return icon;
}
