#pragma once

#include "QuellorDoc.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class QLockFile;

// The unsaved study of each running program, kept in a folder of the user's data so that a crash or a
// power cut loses at most the last moments. A session is three files named by its identifier:
//   ID.qlr   the study, written whole or not at all (the .qlr encoding)
//   ID.name  the path of the study it belongs to, its bytes (empty for an untitled study), at most PATH_MAX
//   ID.lock  held by the running session (QLockFile); a lock whose owner is gone is stale
// A session that ends normally removes its files; what another session left while its owner is gone
// is offered at the next start, and never taken while the owner runs.
class RecoveryStore {
public:
    // A study left by a session that did not end normally; its lock is held by this store until the
    // study is restored or discarded.
    struct Leftover {
        QString id;
        QString studyPath;
        QDateTime written;
        CQuellorDoc study;
    };

    // folder: where the files go (made when missing); this session's lock is taken at once.
    explicit RecoveryStore(QString folder);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // AppDataLocation/recovery.
    static QString DefaultFolder();

    const QString& folder() const { return m_folder; }
    const QString& id() const { return m_id; }
    // False when this session's lock could not be taken (the folder cannot be written): nothing is kept.
    bool IsOpen() const;

    // The studies of other sessions whose owners are gone, newest first. A file that cannot be read is
    // set aside (renamed to ID.qlr.damaged) and named in problems, one line each.
    std::vector<Leftover> TakeLeftovers(QStringList& problems);
    // Removes a leftover's files and releases its lock (after it was restored or refused).
    void Discard(const Leftover& leftover);
    // Releases a leftover's lock and keeps its files, so that the next start offers it again.
    void Release(const Leftover& leftover);

    // This session's study, written atomically; an empty text or the reason of a failure.
    QString Write(const CQuellorDoc& doc, const QString& studyPath);
    // This session's study is saved: its recovery file goes.
    void Remove();
    // A normal end: the files and the lock go.
    void Close();

    QString PathOf(const QString& id, const char* suffix) const;

private:
    void RemoveFiles(const QString& id);
    QString SetAside(const QString& id, const QString& reason);

    QString m_folder;
    QString m_id;
    std::unique_ptr<QLockFile> m_lock;
    std::map<QString, std::unique_ptr<QLockFile>> m_held; // locks of the leftovers taken
};
