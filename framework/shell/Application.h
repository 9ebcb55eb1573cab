#pragma once

#include "DocumentTemplate.h"
#include "RecentFileList.h"

#include <QString>
#include <QStringList>

#include <memory>

class MainFrame;

// The application object of a single-document program: the per-user profile, the recent-file list and
// the start-up from the command line. A program derives from it and builds its document, view and
// frame in InitInstance.
class Application {
public:
    explicit Application(DocumentTemplate docTemplate);
    virtual ~Application();

    // Start-up; false ends the program.
    virtual bool InitInstance() = 0;

    const DocumentTemplate& docTemplate() const { return m_docTemplate; }
    RecentFileList& recentFiles() { return *m_recentFiles; }
    MainFrame* mainFrame() const { return m_mainFrame; }

protected:
    // Settings go under QSettings(company, window title of the document template).
    void SetRegistryKey(const QString& company);
    // The recent-file list holds at most maxRecent entries and is read from the settings.
    void LoadStdProfileSettings(int maxRecent);
    void SetMainFrame(MainFrame* frame) { m_mainFrame = frame; }
    // Opens the first file named on the command line, if any; a failure is reported by the frame and the
    // new untitled document stays.
    void ProcessShellCommand(const QStringList& files);

private:
    DocumentTemplate m_docTemplate;
    std::unique_ptr<RecentFileList> m_recentFiles;
    MainFrame* m_mainFrame = nullptr;
};
