#pragma once

#include <QObject>

class CMainFrame;
class CMutaviDoc;
class CMutaviView;
class JournalDock;
class JournalPlot;
class JournalWindow;

// The journal's commands in the main frame: recording from the bench (Enter or Space), Undo, Copy as
// tab-separated text and an HTML table, Delete Row, Clear Journal, the journal beside the bench (a dock of
// the frame, opened by the first recording, each recording said in its line, its title naming the open
// journal), the CSV, XLSX and PDF exports (named after the journal, beside it) and Print (through its
// preview).
class JournalController : public QObject {
    Q_OBJECT
public:
    JournalController(CMainFrame& frame, CMutaviDoc& document, CMutaviView& view);

    JournalWindow& window();
    JournalDock& dock() { return *m_dock; }
    // The plot for the journal and the bench's present parameters.
    JournalPlot Plot() const;

    void OnRecord();
    void OnCopy();
    void OnDeleteRow();
    void OnViewJournal();
    void OnExportCsv();
    void OnExportXlsx();
    void OnExportPdf();
    void OnPrint();
    // "Journal - NAME.mtv*": the open journal's name and, while it is modified, the mark.
    QString DockTitle() const;
    // A file beside the open journal under its name with SUFFIX ("journal.SUFFIX" for a new journal).
    QString SuggestedPath(const QString& suffix) const;

private:
    void BindCommands();
    void OnRowInserted(int index);
    void RefreshPlot();
    void RefreshTitle();

    CMainFrame& m_frame;
    CMutaviDoc& m_document;
    CMutaviView& m_view;
    JournalDock* m_dock; // owned by the frame
    bool m_windowShown = false;
    bool m_plotFollowed = false; // the plot took the row just inserted: the journal's change needs no rebuild
};
