/*
 * Ties the journal's document, the bench view and the dock together. A command or a recording
 * changes the document alone; the document's signals then carry the change to the table and the
 * plot, so undo and redo come the same way. The table follows row by row even while hidden, the
 * plot only while the dock is visible, and opening the dock fills both afresh. The export and
 * print handlers read the document and build their own plot, so they don't depend on what the
 * window shows.
 */
#include "JournalController.h"

#include "JournalDock.h"
#include "JournalPlot.h"
#include "JournalPreview.h"
#include "JournalPrint.h"
#include "JournalTable.h"
#include "JournalWindow.h"
#include "MainFrm.h"
#include "MutaviCommands.h"
#include "MutaviDoc.h"
#include "MutaviView.h"

#include "ByteFileWriter.h"
#include "ClipboardTable.h"
#include "CoreMessageText.h"
#include "LocalFileName.h"
#include "StandardCommands.h"
#include "StudentIdentity.h"
#include "XlsxFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

// The frame is the parent of both the controller and the dock, so neither is deleted here. The
// title is set once at the end, because no signal has come yet to set it.
JournalController::JournalController(CMainFrame& frame, CMutaviDoc& document, CMutaviView& view)
    : QObject(&frame), m_frame(frame), m_document(document), m_view(view), m_dock(new JournalDock(&frame)) {
    BindCommands();
    // A row's change reaches the table as that row alone, the table following even while hidden. While
    // shown, the plot takes a recording's point alone and is built again after any other change; it is
    // drawn at most once a frame.
    connect(&m_document, &CMutaviDoc::rowInserted, this, &JournalController::OnRowInserted);
    connect(&m_document, &CMutaviDoc::rowRemoved, this,
            [this](int index) { window().ShowRowRemoved(index); });
    connect(&m_document, &CMutaviDoc::journalReplaced, this,
            [this] { window().Show(m_document.journal(), Plot()); });
    connect(&m_document, &CMutaviDoc::journalChanged, this, &JournalController::RefreshPlot);
    connect(&m_view, &CMutaviView::recordRequested, this, &JournalController::OnRecord);
    connect(&m_view, &CMutaviView::benchChanged, this, &JournalController::RefreshPlot);
    // The title holds the document's name and its modified mark, which change separately, so both
    // the history's signal and the frame's caption refresh it.
    connect(&m_document.history(), &UndoHistory::changed, this, &JournalController::RefreshTitle);
    connect(&m_frame, &MainFrame::captionRefreshed, this, &JournalController::RefreshTitle);
    RefreshTitle();
}

QString JournalController::DockTitle() const {
    return tr("Journal - %1%2").arg(m_frame.documentTitle(), m_document.IsModified() ? "*" : "");
}

void JournalController::RefreshTitle() {
    m_dock->setWindowTitle(DockTitle());
}

QString JournalController::SuggestedPath(const QString& suffix) const {
    const QString path = m_frame.pathName();
    if (path.isEmpty())
        return QStringLiteral("journal.") + suffix;
    const QFileInfo file(path);
    // Only the last suffix is replaced: for "coil.v2.mtv" and "csv" the result is "coil.v2.csv" in
    // the same directory.
    return file.dir().filePath(file.completeBaseName() + QLatin1Char('.') + suffix);
}

void JournalController::BindCommands() {
    using namespace MutaviCommands;
    CommandTable& commands = m_frame.commands();
    commands.Bind(StandardCommand::EditCopy, [this] { OnCopy(); });
    commands.Bind(DeleteRow, [this] { OnDeleteRow(); });
    commands.Bind(ClearJournal, [this] { m_document.ClearJournal(); });
    commands.Bind(ViewJournal, [this] { OnViewJournal(); });
    commands.Bind(ExportCsv, [this] { OnExportCsv(); });
    commands.Bind(ExportXlsx, [this] { OnExportXlsx(); });
    commands.Bind(ExportPdf, [this] { OnExportPdf(); });
    commands.Bind(Print, [this] { OnPrint(); });
}

// Built from the document and the bench on each call, nothing being kept, so the result fits the
// parameters of that moment.
JournalPlot JournalController::Plot() const {
    return JournalPlot::Build(m_document.journal(), m_view.model(), m_view.layout());
}

JournalWindow& JournalController::window() {
    return m_dock->pane();
}

void JournalController::OnRowInserted(int index) {
    window().ShowRowInserted(index);
    // Only a row at the end can be added to the drawn plot: with 5 rows after the insertion, index
    // 4 is passed on, while index 2 leaves the flag false and RefreshPlot builds the plot again.
    // The cast comes before the + 1, so the comparison is made in unsigned sizes.
    if (m_dock->isVisible() && std::size_t(index) + 1 == m_document.journal().size()) {
        m_plotFollowed = window().AddReadingToPlot(m_document.journal().rows().back());
    }
}

void JournalController::RefreshPlot() {
    // Reading the flag also clears it, so it holds back a single refresh. Left set, it would also
    // swallow later changes of the bench's parameters.
    if (std::exchange(m_plotFollowed, false))
        return; // the plot has taken the change already
    if (m_dock->isVisible())
        window().ShowPlot(Plot());
}

// The journal opens beside the bench at the first recording; every recording is said in its line.
void JournalController::OnRecord() {
    // The reading is taken once, so the message below names the same values that were offered to
    // the document.
    const JournalRow row = Journal::Reading(m_view.model(), m_view.layout());
    const bool recorded = m_document.Record(row);
    // The flag is never reset, so a journal the student has closed stays closed at later
    // recordings. The window opens before the message, and for a refused reading too, so that the
    // first message is seen.
    if (!m_windowShown)
        OnViewJournal();
    if (!recorded) {
        window().Announce(tr("The journal is full (%1 readings): this reading was not recorded. Save the "
                             "journal and start a new one, or delete rows.")
                              .arg(Journal::kMaxRows));
        return;
    }
    window().Announce(tr("Reading %1 recorded: X = %2 cm, U2 = %3 V")
                          .arg(m_document.journal().size())
                          .arg(row.distance, 0, 'f', 2)
                          .arg(row.voltage2, 0, 'f', 2));
    m_frame.refreshCaption();
}

void JournalController::OnCopy() {
    ClipboardTable::Put(
        ClipboardTable::FromTabSeparated(QString::fromStdString(JournalTable::Tsv(m_document.journal()))));
}

void JournalController::OnDeleteRow() {
    // A selection in a hidden table can't be seen, so -1 is passed in its place.
    m_document.DeleteRow(m_dock->isVisible() ? window().SelectedRow() : -1);
}

void JournalController::OnViewJournal() {
    m_windowShown = true;
    m_dock->ShowBeside(m_view.size(), [this](int width) { return m_view.BenchHeight(width); });
    // Needed even when the dock was already visible and ShowBeside did nothing: the plot isn't
    // refreshed while hidden, and this brings it up to date.
    window().Show(m_document.journal(), Plot());
    m_dock->raise();
}

void JournalController::OnExportCsv() {
    const QString path =
        m_frame.prompts().askSavePath(SuggestedPath(QStringLiteral("csv")), tr("CSV (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    const std::string text = JournalTable::Csv(m_document.journal());
    // An empty reason means the file was written; any other text is shown with the path.
    if (const QString reason =
            CoreMessageText(ByteFileWriter::Write(LocalFileName::Bytes(path).toStdString(), text));
        !reason.isEmpty())
        m_frame.prompts().showError(tr("Cannot write %1: %2").arg(path, reason));
}

void JournalController::OnExportXlsx() {
    const QString path = m_frame.prompts().askSavePath(QStringLiteral("journal.xlsx"),
                                                       tr("XLSX workbook (*.xlsx);;All files (*)"));
    if (path.isEmpty())
        return;
    // The table's texts are looked up in the "JournalTable" translation context, so the workbook's
    // builder needs no Qt translation of its own.
    const SpreadsheetBook book = JournalTable::Book(m_document.journal(), [](const char* text) {
        return QCoreApplication::translate("JournalTable", text).toStdString();
    });
    if (const QString reason = CoreMessageText(XlsxFile::Write(book, QFile::encodeName(path).toStdString()));
        !reason.isEmpty())
        m_frame.prompts().showError(tr("Cannot write %1: %2").arg(path, reason));
}

void JournalController::OnExportPdf() {
    const QString path =
        m_frame.prompts().askSavePath(SuggestedPath(QStringLiteral("pdf")), tr("PDF (*.pdf);;All files (*)"));
    if (path.isEmpty())
        return;
    if (const QString reason =
            JournalPrint::WritePdf(path, m_document.journal(), Plot(), StudentIdentity::Load());
        !reason.isEmpty())
        m_frame.prompts().showError(tr("Cannot write %1: %2").arg(path, reason));
}

// Print opens the preview: the student's name and group over the pages, then the print dialog.
void JournalController::OnPrint() {
    // The preview runs modally on the stack and gets the frame's two prompts, so its own PDF
    // saving asks and reports as the exports here do.
    JournalPreview preview(m_document.journal(), Plot(), SuggestedPath(QStringLiteral("pdf")),
                           {m_frame.prompts().askSavePath, m_frame.prompts().showError}, &m_frame);
    preview.exec();
}
