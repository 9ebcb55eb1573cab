#pragma once

#include "Application.h"
#include "QuellorDoc.h"

#include <memory>

class CMainFrame;
class CQuellorView;
class QuellorDocument;

// The application object of Quellor: the profile under "Local AppWizard-Generated Applications", eight
// recent files, one document, one view and one main frame for the whole run.
class CQuellorApp : public Application {
public:
    // files: the command line's file arguments (the first one is opened).
    explicit CQuellorApp(QStringList files = {});
    ~CQuellorApp() override;

    bool InitInstance() override;
    // The steps of InitInstance before the window is shown: the profile, document, view and frame; then
    // the file named on the command line (a file that cannot be opened is reported by the frame, and the
    // new untitled study stays).
    void CreateFrame();
    void OpenCommandLineFile();

    CQuellorDoc& doc() { return m_doc; }
    CMainFrame* frame() const { return m_frame.get(); }
    CQuellorView* view() const;

    static constexpr int kRecentFiles = 8;

private:
    QStringList m_files;
    CQuellorDoc m_doc;
    std::unique_ptr<QuellorDocument> m_document;
    std::unique_ptr<CMainFrame> m_frame;
};
