#pragma once

#include "Application.h"

#include <memory>

class CMainFrame;
class CMutaviDoc;
class CMutaviView;

// The application object: settings under "Local AppWizard-Generated Applications", four recent files,
// one document, one view and the fixed main frame.
class CMutaviApp : public Application {
public:
    CMutaviApp();
    ~CMutaviApp() override;

    // Files named on the command line: the first is opened after start-up.
    void SetCommandLineFiles(const QStringList& files) { m_files = files; }
    // Builds the document, the view and the frame and shows the frame; false ends the program.
    bool InitInstance() override;
    void OnAppAbout();

    CMutaviDoc& document() { return *m_document; }
    CMutaviView* view() const { return m_view; }
    CMainFrame* frame() const { return m_frame.get(); }

    static constexpr const char* kRegistryKey = "Local AppWizard-Generated Applications";

private:
    std::unique_ptr<CMutaviDoc> m_document;
    std::unique_ptr<CMainFrame> m_frame;
    CMutaviView* m_view = nullptr; // owned by the frame
    QStringList m_files;
};
