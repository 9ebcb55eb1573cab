/*
 * Shows the lab report of a study in a dialog and prints or saves it, working from a private copy
 * so that later edits do not reach it. The preview, the printer and the PDF are all drawn by
 * QuellorLabReport with the same name, student, model and look, taken at the moment of each call.
 * Typing in the student fields redraws the preview and remakes the text tab. File paths and error
 * messages go through the prompts given by the caller, while the print dialog is opened here
 * directly.
 */
#include "ReportWindow.h"

#include "FramePlacement.h"
#include "MainFrame.h"
#include "QuellorDoc.h"
#include "QuellorLabReport.h"
#include "QuellorWorkbook.h"

#include <StudentFields.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>

ReportWindow::ReportWindow(const CQuellorDoc& doc, const QString& name, Prompts prompts, FieldModel model,
                           QWidget* parent)
    : QDialog(parent), m_doc(std::make_unique<CQuellorDoc>(doc)), m_name(name), m_prompts(std::move(prompts)),
      m_model(model) {
    m_doc->m_onLoaded = {}; // the copy belongs to no view
    m_doc->m_updateAllViews = {};
    setWindowTitle(tr("Отчёт - ") + name);
    auto* printer = new QPrinter(QPrinter::ScreenResolution);
    // The same page setup as OnPrint uses, made before the preview first lays out its pages.
    QuellorLabReport::SetUpPages(*printer);
    m_preview = new QPrintPreviewWidget(printer, this);
    // The preview holds no report of its own: it asks for the pages through this signal when it is
    // first laid out and again after each updatePreview.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &ReportWindow::Paint);
    // The preview does not own a printer passed to it. QWidget's destructor deletes the child
    // widgets before QObject's emits destroyed, so the printer outlives the preview that uses it.
    connect(this, &QObject::destroyed, [printer] { delete printer; });

    auto* buttons = new QDialogButtonBox(this);
    // Buttons with ActionRole leave the dialog open, so several outputs can be made from one
    // window.
    QPushButton* print = buttons->addButton(tr("Печать…"), QDialogButtonBox::ActionRole);
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QPushButton* pdf = buttons->addButton(tr("Сохранить в PDF…"), QDialogButtonBox::ActionRole);
    QPushButton* tables = buttons->addButton(tr("Сохранить таблицы (XLSX)…"), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(tr("Закрыть"), QDialogButtonBox::RejectRole);
    connect(print, &QPushButton::clicked, this, &ReportWindow::OnPrint);
    connect(pdf, &QPushButton::clicked, this, &ReportWindow::OnSavePdf);
    connect(tables, &QPushButton::clicked, this, &ReportWindow::OnSaveTables);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // The student's name and group, kept in the settings; the first page and the text follow them as they
    // are typed.
    m_student = new StudentFields(tr("&Студент:"), tr("&Группа:"), this);
    connect(m_student, &StudentFields::changed, m_preview, &QPrintPreviewWidget::updatePreview);

    // The pages as they print, and behind them the same tables as a document a screen reader reads.
    m_preview->setAccessibleName(tr("Страницы отчёта"));
    m_preview->setAccessibleDescription(tr("Текст отчёта — на вкладке «Текст» (Ctrl+Tab)"));
    m_text = new QTextBrowser(this);
    m_text->setAccessibleName(tr("Текст отчёта"));
    // The first fill, made by hand. ShowText reads both m_student and m_text, so both must exist
    // by now.
    ShowText();
    connect(m_student, &StudentFields::changed, this, &ReportWindow::ShowText);
    auto* pages = new QTabWidget(this);
    pages->addTab(m_preview, tr("Страницы"));
    pages->addTab(m_text, tr("Текст"));

    // The pictures in the paper's colours unless the screen's look is asked for.
    auto* screenLook = new QCheckBox(tr("&Цвета экрана в рисунках"), this);
    // m_look is set before the preview is refreshed, because Paint reads it. The text tab is left
    // alone, as its HTML does not depend on the look.
    connect(screenLook, &QCheckBox::toggled, this, [this](bool on) {
        m_look = on ? QuellorLabReport::Look::Screen : QuellorLabReport::Look::Paper;
        m_preview->updatePreview();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_student);
    layout->addWidget(screenLook);
    layout->addWidget(pages, 1);
    layout->addWidget(buttons);
    // As large as an A4 page at the screen's resolution wants, within the screen: the preview scrolls,
    // the buttons stay in sight.
    FramePlacement::FitOnScreen(*this, QSize(900, 1000));
}

ReportWindow::~ReportWindow() = default;

// The text is made anew and kept where it was scrolled to.
void ReportWindow::ShowText() {
    // setHtml puts the view back at the top, so the position is read before and set again after.
    // If the new text is shorter, the scroll bar limits the value to its range.
    QScrollBar* scroll = m_text->verticalScrollBar();
    const int position = scroll->value();
    const QString html = QuellorLabReport::Html(*m_doc, m_name, m_student->identity(), m_model);
    // In the exact model its tables are added after the course's and do not replace them.
    m_text->setHtml(m_model == FieldModel::Exact ? html + QuellorLabReport::ExactHtml(*m_doc) : html);
    scroll->setValue(position);
}

QString ReportWindow::SuggestedPath(const QString& kind, const QString& suffix) const {
    // suggestPath may be left unset, and the dialog then gets an empty suggestion. The other two
    // prompts are called without such a test, so the caller must supply them.
    return m_prompts.suggestPath ? m_prompts.suggestPath(kind, suffix) : QString();
}

void ReportWindow::Paint(QPrinter* printer) {
    QuellorLabReport::Paint(*m_doc, m_name, m_student->identity(), *printer, m_model, m_look);
}

void ReportWindow::OnPrint() {
    // A printer of its own at high resolution; the preview's works at screen resolution.
    QPrinter printer(QPrinter::HighResolution);
    QuellorLabReport::SetUpPages(printer);
    QPrintDialog dialog(&printer, this);
    // Cancelling the dialog skips Paint and shows no error. Only a Paint that returns false brings
    // up the message.
    if (dialog.exec() == QDialog::Accepted &&
        !QuellorLabReport::Paint(*m_doc, m_name, m_student->identity(), printer, m_model, m_look))
        m_prompts.showError(tr("Не удалось напечатать отчёт."));
}

bool ReportWindow::OnSavePdf() {
    // SaveAs calls the function before it returns, so capturing this is enough and nothing is
    // stored.
    return SaveAs(QStringLiteral("report"), QStringLiteral("pdf"), tr("Документ PDF (*.pdf)"),
                  [this](const QString& path) {
                      return QuellorLabReport::SavePdf(*m_doc, m_name, m_student->identity(), path, m_model,
                                                       m_look);
                  });
}

bool ReportWindow::OnSaveTables() {
    return SaveAs(
        QStringLiteral("tables"), QStringLiteral("xlsx"), tr("Книга XLSX (*.xlsx)"),
        [this](const QString& path) { return QuellorWorkbook::Save(QuellorWorkbook::Tables(*m_doc), path); });
}

bool ReportWindow::SaveAs(const QString& kind, const QString& suffix, const QString& filter,
                          const std::function<QString(const QString& path)>& save) {
    // The suffix is passed with its dot, "pdf" as ".pdf". The test for an empty path comes
    // afterwards, so a cancelled dialog ends here only if WithDefaultSuffix leaves an empty path
    // empty.
    const QString path = FramePrompts::WithDefaultSuffix(
        m_prompts.askSavePath(SuggestedPath(kind, suffix), filter), QLatin1Char('.') + suffix);
    if (path.isEmpty())
        return false;
    // An empty reason means success. False is returned both for a cancelled dialog and for a
    // failed write, but only the failure is shown.
    if (const QString reason = save(path); !reason.isEmpty()) {
        m_prompts.showError(tr("Не удалось записать %1: %2").arg(path, reason));
        return false;
    }
    return true;
}
