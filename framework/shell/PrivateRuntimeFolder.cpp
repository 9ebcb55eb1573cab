#include "PrivateRuntimeFolder.h"

#include <QByteArray>
#include <QFile>

PrivateRuntimeFolder::PrivateRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        return; // Qt then falls back to its own folder, with its warning
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    m_folder = std::move(folder);
}

PrivateRuntimeFolder::~PrivateRuntimeFolder() {
    if (m_folder)
        qunsetenv("XDG_RUNTIME_DIR");
}
