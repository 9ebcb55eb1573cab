/*
 * Saves this session's unsaved study under a random identifier and hands over studies whose
 * sessions are gone. Lock files decide ownership: the constructor takes this session's, Write
 * refuses without it, and TakeLeftovers tries another session's lock before touching its files. A
 * leftover that is handed over stays in m_held until the caller passes it to Release or Discard.
 * Close ends the session, after which Write only reports that there is no recovery folder.
 */
#include "RecoveryStore.h"

#include "AtomicFile.h"
#include "BoundedFile.h"
#include "CoreMessageText.h"
#include "QlrFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace {

constexpr std::size_t kNameLimit = PATH_MAX; // bytes of the study's path in ID.name

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// A lock is stale only when its owner is gone, however old it is.
std::unique_ptr<QLockFile> MakeLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    // Zero switches off QLockFile's age limit, so a session that has run for hours keeps its lock.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

RecoveryStore::RecoveryStore(QString folder)
    : m_folder(std::move(folder)), m_id(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    QDir().mkpath(m_folder);
    m_lock = MakeLock(PathOf(m_id, ".lock"));
    // No waiting: the lock is had at once or m_lock becomes null, which is the closed state IsOpen
    // reports.
    if (!m_lock->tryLock(0))
        m_lock.reset();
}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

bool RecoveryStore::IsOpen() const {
    return m_lock != nullptr;
}

QString RecoveryStore::PathOf(const QString& id, const char* suffix) const {
    return m_folder + QLatin1Char('/') + id + QLatin1String(suffix);
}

std::vector<RecoveryStore::Leftover> RecoveryStore::TakeLeftovers(QStringList& problems) {
    // A set, because the up to three files of one session give the same identifier. Files ending
    // in .damaged match none of the filters.
    QSet<QString> ids;
    for (const QFileInfo& file :
         QDir(m_folder).entryInfoList({"*.qlr", "*.name", "*.lock"}, QDir::Files, QDir::NoSort))
        ids.insert(file.completeBaseName());
    std::vector<Leftover> leftovers;
    for (const QString& id : ids) {
        // Studies already handed over are skipped too, so a second call does not return them
        // again.
        if (id == m_id || m_held.count(id))
            continue;
        auto lock = MakeLock(PathOf(id, ".lock"));
        if (!lock->tryLock(0)) {
            if (lock->error() != QLockFile::PermissionError) // its owner runs
                continue;
            lock.reset(); // a folder that cannot be written: offered all the same, and kept
        }
        const QString studyFile = PathOf(id, ".qlr");
        if (!QFileInfo::exists(studyFile)) { // nothing unsaved: only a stale lock or name
            // The lock file goes as well, when the lock held here is destroyed at the end of this
            // pass.
            QFile::remove(PathOf(id, ".name"));
            continue;
        }
        Leftover leftover{id, {}, QFileInfo(studyFile).lastModified(), {}};
        leftover.study.OnNewDocument();
        QString problem;
        std::string name;
        const BoundedFile::Result read = BoundedFile::Read(LocalPath(PathOf(id, ".name")), kNameLimit, name);
        // Only a missing name file is reported this way. One that exists but is empty reads well
        // and gives an empty studyPath, an untitled study.
        if (read.failure == BoundedFile::Failure::Open && read.error == ENOENT)
            problem = QCoreApplication::translate("RecoveryStore", "нет файла с именем его исследования");
        else if (!read.Ok())
            problem = QCoreApplication::translate("RecoveryStore",
                                                  "файл с именем его исследования не читается (%1)")
                          .arg(CoreMessageText(BoundedFile::Problem(read, kNameLimit)));
        else
            leftover.studyPath = QFile::decodeName(QByteArray::fromStdString(name));
        // The study is loaded only once its name is known; a failure of either puts the study file
        // aside.
        if (problem.isEmpty())
            problem = CoreMessageText(QlrFile::LoadProblem(LocalPath(studyFile), leftover.study));
        if (!problem.isEmpty()) {
            problems << SetAside(id, problem);
            continue;
        }
        // The lock is null here when the folder could not be written, but the entry still marks
        // the study as taken.
        m_held.emplace(id, std::move(lock));
        leftovers.push_back(std::move(leftover));
    }
    std::sort(leftovers.begin(), leftovers.end(),
              [](const Leftover& a, const Leftover& b) { return a.written > b.written; });
    return leftovers;
}

// The unreadable file stays for whoever wants to look at it, under a name no start offers again.
QString RecoveryStore::SetAside(const QString& id, const QString& reason) {
    const QString studyFile = PathOf(id, ".qlr");
    const QString aside = studyFile + QStringLiteral(".damaged");
    // QFile::rename does not overwrite an existing file, so an older .damaged file of this
    // identifier has to go first.
    QFile::remove(aside);
    QFile::rename(studyFile, aside);
    QFile::remove(PathOf(id, ".name"));
    return QCoreApplication::translate("RecoveryStore",
                                       "Файл восстановления не читается и отложен как %1: %2")
        .arg(QDir::toNativeSeparators(aside), reason);
}

void RecoveryStore::Release(const Leftover& leftover) {
    // Destroying the QLockFile unlocks it. The study and name files stay, so a later TakeLeftovers
    // can find them.
    m_held.erase(leftover.id);
}

void RecoveryStore::Discard(const Leftover& leftover) {
    // The files go while the lock is still held, so no other session can take the study half
    // removed.
    RemoveFiles(leftover.id);
    m_held.erase(leftover.id); // unlocking removes the lock file
}

QString RecoveryStore::Write(const CQuellorDoc& doc, const QString& studyPath) {
    if (!IsOpen())
        return QCoreApplication::translate("RecoveryStore", "нет папки восстановления");
    // The name first: a study file is never without the name of its study.
    const QByteArray name = QFile::encodeName(studyPath);
    const AtomicFile::Result written =
        AtomicFile::Write(LocalPath(PathOf(m_id, ".name")), name.data(), std::size_t(name.size()));
    // When the name fails, the study file of an earlier Write is left as it was.
    if (!written.Ok())
        return CoreMessageText(AtomicFile::Problem(written));
    return CoreMessageText(QlrFile::SaveProblem(doc, LocalPath(PathOf(m_id, ".qlr"))));
}

void RecoveryStore::Remove() {
    if (IsOpen())
        RemoveFiles(m_id);
}

void RecoveryStore::Close() {
    // Before the lock is dropped: Remove does nothing once the store is closed, and the files
    // would stay behind as a leftover.
    Remove();
    m_lock.reset();
}

void RecoveryStore::RemoveFiles(const QString& id) {
    // The study goes first. If the program stops between the two lines, a lone name file remains,
    // which TakeLeftovers clears away; a lone study file would be set aside as unreadable.
    QFile::remove(PathOf(id, ".qlr"));
    QFile::remove(PathOf(id, ".name"));
}
