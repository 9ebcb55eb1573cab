#pragma once

#include "FieldModel.h"
#include "QuellorLabReport.h"

#include <QDialog>

#include <functional>
#include <memory>

class CQuellorDoc;
class QPrintPreviewWidget;
class QPrinter;
class QTextBrowser;
class StudentFields;

// "Отчёт": the student's name and group (kept in the settings) over the lab report of the study as its
// pages will print, with "Печать…" (Ctrl+P, the print dialog), "Сохранить в PDF…" and "Сохранить
// таблицы (XLSX)…" (QuellorWorkbook::Tables, the course's model). It shows the study as it was when the
// window was opened, in the model shown then (the exact model's pages after the course's). Behind the
// pages a tab "Текст" holds the report's tables as a document, for a screen reader; the pages and the
// text follow the name and group as they are typed.
class ReportWindow : public QDialog {
    Q_OBJECT
public:
    // What the window asks the student (tests replace these so that nothing blocks), and the path a save
    // dialog suggests for a file of KIND ("report", "tables") with SUFFIX: the frame's rule for every
    // file dialog of the study (QuellorFileCommands::SuggestedPath).
    struct Prompts {
        std::function<QString(const QString& suggested, const QString& filter)> askSavePath;
        std::function<void(const QString& text)> showError;
        std::function<QString(const QString& kind, const QString& suffix)> suggestPath;
    };

    ReportWindow(const CQuellorDoc& doc, const QString& name, Prompts prompts,
                 FieldModel model = FieldModel::Course, QWidget* parent = nullptr);
    ~ReportWindow() override;

    void OnPrint();
    // Asks for a file and writes the report; false when nothing was written.
    bool OnSavePdf();
    bool OnSaveTables();

private:
    // Asks where to save the KIND ("STUDY-KIND.SUFFIX" offered), then saves: SAVE gives a failure's reason,
    // which is shown. Whether the file was written.
    bool SaveAs(const QString& kind, const QString& suffix, const QString& filter,
                const std::function<QString(const QString& path)>& save);
    void Paint(QPrinter* printer);
    // The report's tables as the text tab shows them, for the student as typed.
    void ShowText();
    QString SuggestedPath(const QString& kind, const QString& suffix) const;

    std::unique_ptr<CQuellorDoc> m_doc;
    QString m_name;
    Prompts m_prompts;
    FieldModel m_model;
    QPrintPreviewWidget* m_preview;
    QTextBrowser* m_text; // the report's tables as text, behind the pages
    StudentFields* m_student;
    QuellorLabReport::Look m_look = QuellorLabReport::Look::Paper;
};
