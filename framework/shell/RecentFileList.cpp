/*
 * Keeps the newest paths in memory and mirrors them to QSettings: Add and Remove save at once, but
 * nothing is read until Load is called.
 */
#include "RecentFileList.h"

#include <QFileInfo>
#include <QSettings>

namespace {
const QString kSection = QStringLiteral("Recent File List");

// Makes an existing file's relative and absolute paths one entry; a path not found stays as given.
QString Canonical(const QString& path) {
    const QFileInfo info(path);
    return info.exists() ? info.absoluteFilePath() : path;
}
} // namespace

RecentFileList::RecentFileList(int maxEntries) : m_maxEntries(maxEntries) {}

void RecentFileList::Add(const QString& path) {
    const QString entry = Canonical(path);
    m_entries.removeAll(entry);
    m_entries.prepend(entry);
    while (m_entries.size() > m_maxEntries)
        m_entries.removeLast();
    Save();
}

void RecentFileList::Remove(const QString& path) {
    m_entries.removeAll(Canonical(path));
    Save();
}

void RecentFileList::Load() {
    QSettings settings;
    m_entries.clear();
    for (int i = 1; i <= m_maxEntries; ++i) {
        const QString entry = settings.value(kSection + "/File" + QString::number(i)).toString();
        if (!entry.isEmpty())
            m_entries.append(entry);
    }
}

void RecentFileList::Save() const {
    QSettings settings;
    // Clears the section first: when four entries become three, File4 would otherwise remain and
    // come back with Load.
    settings.remove(kSection);
    for (int i = 0; i < m_entries.size(); ++i)
        settings.setValue(kSection + "/File" + QString::number(i + 1), m_entries[i]);
}
