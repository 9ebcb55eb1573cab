/*
 * Builds the study, its history, view and frame, then keeps unsaved work recoverable. InitInstance
 * calls CreateFrame, which makes the objects in the order they depend on each other, reports a
 * recovery store that did not open, offers leftover studies, and opens the command line's file
 * only when none was restored. While the program runs, a change signalled by the history starts a
 * one-shot timer that ends in KeepForRecovery. Closing the frame stops that timer.
 */
#include "Quellor.h"

#include "MainFrm.h"
#include "MessageBox.h"
#include "QuellorCommands.h"
#include "QuellorDocument.h"
#include "QuellorView.h"
#include "RecoveryStore.h"
#include "StudyHistory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

CQuellorApp::CQuellorApp(QStringList files)
    : Application(QuellorCommands::Template()), m_files(std::move(files)) {}

// The history's listeners (the recovery timer, the frame) go before it.
CQuellorApp::~CQuellorApp() {
    if (m_history)
        m_history->disconnect();
}

// Null until CreateFrame has run, as the view is reached through the frame.
CQuellorView* CQuellorApp::view() const {
    return m_frame ? m_frame->quellorView() : nullptr;
}

// A second call does nothing, so it may run before InitInstance, which calls it again. The other
// recovery methods use the objects made here without checking them and need this call first.
void CQuellorApp::CreateFrame() {
    if (m_frame)
        return;
    SetRegistryKey(QStringLiteral("Local AppWizard-Generated Applications"));
    LoadStdProfileSettings(kRecentFiles);
    m_doc.OnNewDocument();
    // The history must exist before the document adapter and the frame, since both are given a
    // reference to it.
    m_history = std::make_unique<StudyHistory>(m_doc);
    m_document = std::make_unique<QuellorDocument>(m_doc, *m_history);
    auto* view = new CQuellorView(m_doc);
    m_frame = std::make_unique<CMainFrame>(m_doc, *m_document, view, recentFiles(), *m_history);
    SetMainFrame(m_frame.get());
    m_askRestore = [this](const QString& text) {
        return QMessageBox::question(m_frame.get(), docTemplate().windowTitle, text,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    };

    m_recovery = std::make_unique<RecoveryStore>(RecoveryStore::DefaultFolder());
    m_recoveryTimer.setSingleShot(true);
    m_recoveryTimer.setInterval(kRecoveryDelayMs);
    QObject::connect(&m_recoveryTimer, &QTimer::timeout, [this] { KeepForRecovery(); });
    // A running timer is not restarted, so steady editing cannot put the write off: with changes
    // at 0 s and 1.5 s the file is written at 2 s, not at 3.5 s.
    QObject::connect(m_history.get(), &StudyHistory::changed, [this] {
        if (!m_recoveryTimer.isActive())
            m_recoveryTimer.start();
    });
    // The timer stops first, so that no pending write reaches the store after Close.
    m_frame->m_onClosed = [this] {
        m_recoveryTimer.stop();
        m_recovery->Close();
    };
}

QString CQuellorApp::KeepForRecovery() {
    if (!m_history->IsModified()) {
        m_recovery->Remove();
        return {};
    }
    const QString problem = m_recovery->Write(m_doc, m_frame->pathName());
    if (!problem.isEmpty())
        SayRecoveryProblem(problem);
    return problem;
}

// Once a run: the status bar says that unsaved changes are not kept and why.
void CQuellorApp::SayRecoveryProblem(const QString& reason) {
    if (m_recoveryProblemSaid)
        return;
    m_recoveryProblemSaid = true;
    m_frame->statusBar()->showMessage(
        QCoreApplication::translate(
            "CQuellorApp", "Папка восстановления недоступна для записи (%1): несохранённые изменения "
                           "не сберегаются на случай сбоя")
            .arg(reason));
}

// The newest study first; one restored ends the offers, one refused is deleted. A file that cannot be
// read is set aside and named in one line.
bool CQuellorApp::OfferRecovery() {
    QStringList problems;
    std::vector<RecoveryStore::Leftover> leftovers = m_recovery->TakeLeftovers(problems);
    for (const QString& problem : problems)
        MessageBox::Show(m_frame.get(), problem, MessageBox::Icon::Warning);
    for (RecoveryStore::Leftover& leftover : leftovers) {
        const QString title = leftover.studyPath.isEmpty() ? docTemplate().UntitledName()
                                                           : QFileInfo(leftover.studyPath).fileName();
        const QString question =
            QCoreApplication::translate("CQuellorApp", "Восстановить несохранённое исследование «%1» от %2?")
                .arg(title, leftover.written.toString(QStringLiteral("dd.MM.yyyy hh:mm")));
        if (m_askRestore(question) != QMessageBox::Yes) {
            m_recovery->Discard(leftover);
            continue;
        }
        m_doc.AssignStudy(leftover.study);
        m_history->Reset();
        // Reset leaves the restored study without steps, and it must still count as unsaved. If it
        // were unmodified, KeepForRecovery below would remove the recovery file and return an
        // empty text, and the leftover would then be discarded with no copy written.
        m_history->SetModified(true);
        // Set before KeepForRecovery, which hands the frame's path to the store along with the
        // study.
        m_frame->SetPathName(leftover.studyPath);
        if (m_doc.m_onLoaded)
            m_doc.m_onLoaded();
        m_doc.UpdateAllViews();
        // This session keeps it from now on; the leftover goes only once its copy is written whole.
        if (KeepForRecovery().isEmpty())
            m_recovery->Discard(leftover);
        else
            m_recovery->Release(leftover);
        return true;
    }
    return false;
}

void CQuellorApp::OpenCommandLineFile() {
    ProcessShellCommand(m_files);
}

bool CQuellorApp::InitInstance() {
    CreateFrame();
    if (!m_recovery->IsOpen())
        SayRecoveryProblem(QDir::toNativeSeparators(m_recovery->folder()));
    if (!OfferRecovery())
        OpenCommandLineFile();
    m_frame->showFrame();
    return true;
}
