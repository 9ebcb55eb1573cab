// The recovery store: a study written by a session whose owner died is offered and read back whole;
// a running session's study is never taken; a damaged file is set aside; a normal end leaves nothing.
// And the start of the application: the offer, Yes restoring a modified study under its old name.
#include "MainFrm.h"
#include "MessageBox.h"
#include "QlrFile.h"
#include "Quellor.h"
#include "QuellorDoc.h"
#include "RecoveryStore.h"
#include "StudyHistory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QStatusBar>

#include <csignal>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

CQuellorDoc StudyWithMarks() {
    CQuellorDoc doc;
    doc.OnNewDocument();
    doc.AddMark(3, 3);
    doc.AddMark(4, 6);
    return doc;
}

// A session in a child process that writes its study and dies without a word: its lock stays behind
// with an owner that is gone.
void CrashedSession(const QString& folder, const CQuellorDoc& doc, const QString& studyPath) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RecoveryStore store(folder);
        _exit(store.Write(doc, studyPath).isEmpty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

QStringList Files(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

class RecoveryTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QString folder = dir.filePath("recovery");
};

TEST_F(RecoveryTest, StudyOfADeadOwnerIsOfferedWhole) {
    const CQuellorDoc study = StudyWithMarks();
    CrashedSession(folder, study, "/home/student/Линия.qlr");
    ASSERT_EQ(Files(folder).size(), 3); // study, name, stale lock
    RecoveryStore next(folder);
    QStringList problems;
    std::vector<RecoveryStore::Leftover> leftovers = next.TakeLeftovers(problems);
    EXPECT_TRUE(problems.isEmpty());
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_EQ(leftovers[0].studyPath, "/home/student/Линия.qlr");
    EXPECT_EQ(QlrFile::Encode(leftovers[0].study), QlrFile::Encode(study));
    EXPECT_EQ(leftovers[0].study.m_markPotential[2], study.m_markPotential[2]); // recomputed on reading
    // Taken by this store: a third start does not see it while this one decides.
    RecoveryStore third(folder);
    EXPECT_TRUE(third.TakeLeftovers(problems).empty());
    next.Discard(leftovers[0]);
    QStringList locks{next.id() + ".lock", third.id() + ".lock"};
    locks.sort();
    EXPECT_EQ(Files(folder), locks);
}

TEST_F(RecoveryTest, RunningSessionsKeepTheirOwn) {
    RecoveryStore first(folder);
    RecoveryStore second(folder);
    ASSERT_TRUE(first.IsOpen() && second.IsOpen());
    EXPECT_EQ(first.Write(StudyWithMarks(), "a.qlr"), "");
    EXPECT_EQ(second.Write(StudyWithMarks(), ""), "");
    QStringList problems;
    EXPECT_TRUE(first.TakeLeftovers(problems).empty());
    EXPECT_TRUE(second.TakeLeftovers(problems).empty());
    EXPECT_EQ(Files(folder).size(), 6);
    first.Remove(); // saved: the study file goes, the lock stays
    EXPECT_FALSE(QFile::exists(first.PathOf(first.id(), ".qlr")));
    EXPECT_TRUE(QFile::exists(first.PathOf(first.id(), ".lock")));
    first.Close();
    second.Close();
    EXPECT_TRUE(Files(folder).isEmpty());
}

TEST_F(RecoveryTest, DamagedFileIsSetAsideWithOneLine) {
    CrashedSession(folder, StudyWithMarks(), "x.qlr");
    const QStringList left = QDir(folder).entryList({"*.qlr"}, QDir::Files);
    ASSERT_EQ(left.size(), 1);
    QFile study(folder + "/" + left[0]);
    ASSERT_TRUE(study.resize(7));
    RecoveryStore next(folder);
    QStringList problems;
    EXPECT_TRUE(next.TakeLeftovers(problems).empty());
    ASSERT_EQ(problems.size(), 1);
    EXPECT_FALSE(problems[0].contains('\n'));
    EXPECT_TRUE(problems[0].contains(left[0] + ".damaged")) << problems[0].toStdString();
    EXPECT_TRUE(QFile::exists(folder + "/" + left[0] + ".damaged"));
    EXPECT_TRUE(QDir(folder).entryList({"*.qlr", "*.name"}, QDir::Files).isEmpty());
    EXPECT_TRUE(next.TakeLeftovers(problems).empty()); // never offered again
    EXPECT_EQ(problems.size(), 1);
}

// A planted ID.name beside a valid ID.qlr: a FIFO (opening it would wait for a writer), a link to an
// endless device, a sparse 300 MB file. Each is set aside with its reason in one line, at once.
TEST_F(RecoveryTest, PlantedNameFilesAreSetAsideWithTheirReason) {
    const struct {
        const char* planted;
        const char* reason;
    } cases[] = {
        {"fifo", "not a regular file"}, {"zero", "not a regular file"}, {"large", "longer than 4096 bytes"}};
    for (const auto& c : cases) {
        QDir(folder).removeRecursively();
        CrashedSession(folder, StudyWithMarks(), "x.qlr");
        const QStringList names = QDir(folder).entryList({"*.name"}, QDir::Files);
        ASSERT_EQ(names.size(), 1);
        const QByteArray name = QFile::encodeName(folder + "/" + names[0]);
        ASSERT_EQ(unlink(name.constData()), 0);
        if (c.planted == std::string("fifo"))
            ASSERT_EQ(mkfifo(name.constData(), 0600), 0);
        else if (c.planted == std::string("zero"))
            ASSERT_EQ(symlink("/dev/zero", name.constData()), 0);
        else
            ASSERT_TRUE(QFile(QString::fromUtf8(name)).open(QIODevice::WriteOnly) &&
                        truncate(name.constData(), 300 << 20) == 0);
        RecoveryStore next(folder);
        QStringList problems;
        EXPECT_TRUE(next.TakeLeftovers(problems).empty()) << c.planted;
        ASSERT_EQ(problems.size(), 1) << c.planted;
        EXPECT_FALSE(problems[0].contains('\n'));
        EXPECT_TRUE(problems[0].contains(c.reason)) << problems[0].toStdString();
        EXPECT_TRUE(QDir(folder).entryList({"*.qlr", "*.name"}, QDir::Files | QDir::System).isEmpty());
    }
}

class RecoveryStartTest : public RecoveryTest {
protected:
    void SetUp() override {
        QCoreApplication::setOrganizationName("Local AppWizard-Generated Applications");
        QCoreApplication::setApplicationName("Quellor");
        QSettings().clear();
        folder = RecoveryStore::DefaultFolder();
        QDir(folder).removeRecursively();
    }
    std::unique_ptr<CQuellorApp> Start(QMessageBox::StandardButton answer) {
        auto app = std::make_unique<CQuellorApp>();
        app->CreateFrame();
        app->m_askRestore = [this, answer](const QString& text) {
            questions << text;
            return answer;
        };
        app->OfferRecovery();
        return app;
    }
    QStringList questions;
    MessageBoxLog messages;
};

TEST_F(RecoveryStartTest, YesRestoresAModifiedStudyUnderItsOldName) {
    const CQuellorDoc study = StudyWithMarks();
    CrashedSession(folder, study, dir.filePath("Линия.qlr"));
    auto app = Start(QMessageBox::Yes);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].startsWith("Восстановить несохранённое исследование «Линия.qlr» от "))
        << questions[0].toStdString();
    EXPECT_EQ(QlrFile::Encode(app->doc()), QlrFile::Encode(study));
    EXPECT_TRUE(app->history().IsModified());
    EXPECT_EQ(app->frame()->pathName(), dir.filePath("Линия.qlr"));
    EXPECT_EQ(app->frame()->windowTitle(), "Линия.qlr[*] - Quellor");
    EXPECT_TRUE(app->frame()->isWindowModified());
    // Kept by this session now: the crashed one's files are gone, this one's are there.
    EXPECT_EQ(Files(folder).size(), 3);
    EXPECT_TRUE(QFile::exists(app->recovery()->PathOf(app->recovery()->id(), ".qlr")));
    app->frame()->prompts().askSave = [](const QString&) { return QMessageBox::No; };
    EXPECT_TRUE(app->frame()->close()); // changes given up: a normal end leaves nothing
    EXPECT_TRUE(Files(folder).isEmpty());
}

TEST_F(RecoveryStartTest, NoDeletesIt) {
    CrashedSession(folder, StudyWithMarks(), "");
    auto app = Start(QMessageBox::No);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains("«Безымянный»"));
    EXPECT_EQ(app->doc().m_markCount, 0);
    EXPECT_FALSE(app->history().IsModified());
    EXPECT_EQ(Files(folder), QStringList{app->recovery()->id() + ".lock"});
}

// Files of at most 64 bytes while it lives: the recovery study (136 bytes) cannot be written.
class SmallFileLimit {
public:
    SmallFileLimit() {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead
        const rlimit small{64, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SmallFileLimit() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

// Yes while the restored copy cannot be written: the leftover stays whole for the next start, and the
// status bar says once that nothing is kept.
TEST_F(RecoveryStartTest, YesIntoAFolderThatCannotBeWrittenKeepsTheLeftover) {
    const CQuellorDoc study = StudyWithMarks();
    CrashedSession(folder, study, dir.filePath("a.qlr"));
    const QStringList before = QDir(folder).entryList({"*.qlr", "*.name"}, QDir::Files);
    auto app = std::make_unique<CQuellorApp>();
    app->CreateFrame();
    std::optional<SmallFileLimit> limit;
    app->m_askRestore = [&limit](const QString&) { // the leftover is taken: from now on no file is written
        limit.emplace();
        return QMessageBox::Yes;
    };
    app->OfferRecovery();
    limit.reset();
    EXPECT_EQ(QlrFile::Encode(app->doc()), QlrFile::Encode(study));
    const QString said = app->frame()->statusBar()->currentMessage();
    EXPECT_TRUE(said.startsWith("Папка восстановления недоступна для записи (")) << said.toStdString();
    for (const QString& file : before)
        EXPECT_TRUE(QFile::exists(folder + "/" + file)) << file.toStdString();
    // The next start (this session gone) offers the same study again.
    app->frame()->prompts().askSave = [](const QString&) { return QMessageBox::No; };
    app->frame()->close();
    app.reset();
    questions.clear();
    auto next = Start(QMessageBox::Yes);
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(QlrFile::Encode(next->doc()), QlrFile::Encode(study));
    EXPECT_TRUE(next->frame()->statusBar()->currentMessage().isEmpty());
}

} // namespace
