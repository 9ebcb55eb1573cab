#pragma once

#include "Application.h"
#include "QuellorDoc.h"

#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>

class CMainFrame;
class CQuellorView;
class QuellorDocument;
class RecoveryStore;
class StudyHistory;

// The application object of Quellor: the profile under "Local AppWizard-Generated Applications", eight
// recent files, one document with its history of steps, one view and one main frame for the whole run;
// the unsaved study kept for recovery after a crash.
class CQuellorApp : public Application {
public:
    // files: the command line's file arguments (the first one is opened).
    explicit CQuellorApp(QStringList files = {});
    ~CQuellorApp() override;

    bool InitInstance() override;
    // The steps of InitInstance before the window is shown: the profile, document, view, frame and
    // recovery store; then a study left by a crash (offered, and restored instead of the file named on
    // the command line when the student wants it back); then that file (a file that cannot be opened is
    // reported by the frame, and the new untitled study stays).
    void CreateFrame();
    bool OfferRecovery();
    void OpenCommandLineFile();
    // Writes the unsaved study for recovery now, or removes its recovery file when it is saved; the
    // reason of a failed write (said once a run in the status bar), or an empty text.
    QString KeepForRecovery();

    CQuellorDoc& doc() { return m_doc; }
    CMainFrame* frame() const { return m_frame.get(); }
    CQuellorView* view() const;
    StudyHistory& history() { return *m_history; }
    RecoveryStore* recovery() const { return m_recovery.get(); }

    // "Восстановить несохранённое исследование «%1» от %2?": Yes or No; tests replace it.
    std::function<QMessageBox::StandardButton(const QString& text)> m_askRestore;

    static constexpr int kRecentFiles = 8;
    static constexpr int kRecoveryDelayMs = 2000; // changes within it are written together

private:
    void SayRecoveryProblem(const QString& reason);

    QStringList m_files;
    CQuellorDoc m_doc;
    std::unique_ptr<StudyHistory> m_history;
    std::unique_ptr<QuellorDocument> m_document;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<RecoveryStore> m_recovery;
    QTimer m_recoveryTimer;
    bool m_recoveryProblemSaid = false;
};
