#pragma once

#include "Journal.h"
#include "JournalPlot.h"

#include <QDialog>

#include <functional>

class QPrintPreviewWidget;
class QPrinter;
class StudentFields;

// "Print preview": the student's name and group (kept in the settings) over the journal's pages as
// they will print, with "Print…" (Ctrl+P, the print dialog), "Save as PDF…" and "Close". It shows the
// journal as it was when the window was opened.
class JournalPreview : public QDialog {
    Q_OBJECT
public:
    // What the window asks the student; tests replace these so that nothing blocks.
    struct Prompts {
        std::function<QString(const QString& suggested, const QString& filter)> askSavePath;
        std::function<void(const QString& text)> showError;
    };

    JournalPreview(const Journal& journal, const JournalPlot& plot, const QString& suggestedPdf,
                   Prompts prompts, QWidget* parent = nullptr);

    StudentFields& student() const { return *m_student; }
    QPrintPreviewWidget& preview() const { return *m_preview; }
    void OnPrint();
    // Asks for a file and writes the PDF; false when nothing was written.
    bool OnSavePdf();

private:
    void Paint(QPrinter* printer);

    Journal m_journal;
    JournalPlot m_plot;
    QString m_suggestedPdf;
    Prompts m_prompts;
    StudentFields* m_student;
    QPrintPreviewWidget* m_preview;
};
