#pragma once

#include <QString>
#include <QStringList>

// The recent-file list kept in the per-user settings (QSettings of the application's organisation and
// name), section "Recent File List", keys File1..FileN, most recent first.
class RecentFileList {
public:
    explicit RecentFileList(int maxEntries);

    int maxEntries() const { return m_maxEntries; }
    const QStringList& entries() const { return m_entries; }

    // Puts the file first (once), drops what no longer fits and writes the list back.
    void Add(const QString& path);
    void Remove(const QString& path);
    void Load();
    void Save() const;

private:
    int m_maxEntries;
    QStringList m_entries;
};
