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

} // namespace
