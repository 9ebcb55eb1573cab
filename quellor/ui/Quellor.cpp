#include "Quellor.h"

#include "MainFrm.h"
#include "QuellorCommands.h"
#include "QuellorDocument.h"
#include "QuellorView.h"

CQuellorApp::CQuellorApp(QStringList files)
    : Application(DocumentTemplate::FromString(QuellorCommands::kDocumentString)), m_files(std::move(files)) {
}

CQuellorApp::~CQuellorApp() = default;

CQuellorView* CQuellorApp::view() const {
    return m_frame ? m_frame->quellorView() : nullptr;
}

void CQuellorApp::CreateFrame() {
    if (m_frame)
        return;
    SetRegistryKey(QStringLiteral("Local AppWizard-Generated Applications"));
    LoadStdProfileSettings(kRecentFiles);
    m_doc.OnNewDocument();
    m_document = std::make_unique<QuellorDocument>(m_doc);
    auto* view = new CQuellorView(m_doc);
    m_frame = std::make_unique<CMainFrame>(m_doc, *m_document, view, recentFiles());
    SetMainFrame(m_frame.get());
}

void CQuellorApp::OpenCommandLineFile() {
    ProcessShellCommand(m_files);
}

bool CQuellorApp::InitInstance() {
    CreateFrame();
    OpenCommandLineFile();
    m_frame->showFrame();
    return true;
}
