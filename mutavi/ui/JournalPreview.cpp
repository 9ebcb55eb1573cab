/*
 * Shows the journal's pages in a dialog and sends them to a printer or a PDF file. The preview,
 * the print and the PDF all use the same journal, plot and page drawing, with the student's
 * identity read from the fields at that moment, so the paper carries what was last typed. A change
 * in the fields makes the preview ask for its pages again, which leads to Paint.
 */
#include "JournalPreview.h"

#include "JournalPrint.h"

#include "FramePlacement.h"
#include "MainFrame.h"
#include "StudentFields.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>

#include <memory>

JournalPreview::JournalPreview(const Journal& journal, const JournalPlot& plot, const QString& suggestedPdf,
                               Prompts prompts, QWidget* parent)
    : QDialog(parent), m_journal(journal), m_plot(plot), m_suggestedPdf(suggestedPdf),
      m_prompts(std::move(prompts)) {
    setWindowTitle(tr("Print preview - %1").arg(QFileInfo(suggestedPdf).completeBaseName()));
    auto* printer = new QPrinter(QPrinter::ScreenResolution);
    JournalPrint::SetUpPages(*printer);
    m_preview = new QPrintPreviewWidget(printer, this);
    // Paint reads m_student, so the fields must exist before the preview first asks for its pages.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &JournalPreview::Paint);
    // The preview widget doesn't take over a printer passed to it, so it is deleted with the
    // dialog. The lambda holds the pointer itself, as the dialog's members are gone by the time
    // destroyed is sent.
    connect(this, &QObject::destroyed, [printer] { delete printer; });
    // The first page follows the name and the group as they are typed.
    m_student = new StudentFields(tr("&Student:"), tr("&Group:"), this);
    connect(m_student, &StudentFields::changed, m_preview, &QPrintPreviewWidget::updatePreview);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* print = buttons->addButton(tr("Print…"), QDialogButtonBox::ActionRole);
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QPushButton* pdf = buttons->addButton(tr("Save as PDF…"), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    connect(print, &QPushButton::clicked, this, &JournalPreview::OnPrint);
    connect(pdf, &QPushButton::clicked, this, &JournalPreview::OnSavePdf);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_student);
    layout->addWidget(m_preview, 1);
    layout->addWidget(buttons);
    m_preview->fitToWidth();
    m_student->nameEdit()->setFocus(); // work starts at the name, typed over the first page
    // As large as an A4 page at the screen's resolution wants, within the screen.
    FramePlacement::FitOnScreen(*this, QSize(900, 1000));
}

void JournalPreview::Paint(QPrinter* printer) {
    JournalPrint::Draw(*printer, m_journal, m_plot, m_student->identity());
}

void JournalPreview::OnPrint() {
    // A printer of its own, at the device's resolution, not the preview's at the screen's. The
    // pages are set up before the dialog opens, and the drawing waits for its acceptance, since
    // the dialog writes the user's choices into this printer.
    QPrinter printer(QPrinter::HighResolution);
    JournalPrint::SetUpPages(printer);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        JournalPrint::Draw(printer, m_journal, m_plot, m_student->identity());
}

bool JournalPreview::OnSavePdf() {
    // The suffix is settled before the writing, so an error message names the very path that was
    // tried.
    const QString path = FramePrompts::WithDefaultSuffix(
        m_prompts.askSavePath(m_suggestedPdf, tr("PDF (*.pdf);;All files (*)")), QStringLiteral(".pdf"));
    // A cancelled prompt returns false without a message; a failed write returns false too, but
    // shows its reason first.
    if (path.isEmpty())
        return false;
    if (const QString reason = JournalPrint::WritePdf(path, m_journal, m_plot, m_student->identity());
        !reason.isEmpty()) {
        m_prompts.showError(tr("Cannot write %1: %2").arg(path, reason));
        return false;
    }
    return true;
}
