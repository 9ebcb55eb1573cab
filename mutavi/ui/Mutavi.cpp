/*
 * Starts the program in a fixed order: settings key, settings, document, view, frame. The frame
 * takes references to the document and the recent files, so both must be there first. Command line
 * files are handled once the frame is shown.
 */
#include "Mutavi.h"

#include "AboutDlg.h"
#include "MainFrm.h"
#include "MutaviCommands.h"
#include "MutaviDoc.h"
#include "MutaviView.h"

#include "StandardCommands.h"

CMutaviApp::CMutaviApp() : Application(MutaviCommands::Template()) {}

// Defined here, where the types held by unique_ptr are complete.
CMutaviApp::~CMutaviApp() = default;

bool CMutaviApp::InitInstance() {
    SetRegistryKey(kRegistryKey);
    LoadStdProfileSettings(4);
    m_document = std::make_unique<CMutaviDoc>();
    m_document->OnNewDocument();
    m_view = new CMutaviView;
    m_frame = std::make_unique<CMainFrame>(*m_document, m_view, recentFiles());
    m_frame->commands().Bind(StandardCommand::AppAbout, [this] { OnAppAbout(); });
    SetMainFrame(m_frame.get());
    m_frame->ShowFixed();
    ProcessShellCommand(m_files);
    return true;
}

void CMutaviApp::OnAppAbout() {
    CAboutDlg about(m_frame.get());
    about.DoModal();
}
