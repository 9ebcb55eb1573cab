/*
 * Holds the start-up state of a program: its document template, recent-file list and frame.
 */
#include "Application.h"

#include "MainFrame.h"

#include <QCoreApplication>

// A provisional list of 4 makes recentFiles() usable before the settings are read.
Application::Application(DocumentTemplate docTemplate)
    : m_docTemplate(std::move(docTemplate)), m_recentFiles(std::make_unique<RecentFileList>(4)) {}

Application::~Application() = default;

void Application::SetRegistryKey(const QString& company) {
    QCoreApplication::setOrganizationName(company);
    QCoreApplication::setApplicationName(m_docTemplate.windowTitle);
}

void Application::LoadStdProfileSettings(int maxRecent) {
    // Replaces the list object, so references taken earlier from recentFiles() become invalid.
    m_recentFiles = std::make_unique<RecentFileList>(maxRecent);
    m_recentFiles->Load();
}

void Application::ProcessShellCommand(const QStringList& files) {
    if (m_mainFrame && !files.isEmpty())
        m_mainFrame->OpenDocumentFile(files.first());
}
