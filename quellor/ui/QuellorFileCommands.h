#pragma once

#include <QString>

class CQuellorDoc;
class CQuellorView;
class MainFrame;

// The file menu's report and export commands: the lab report window, the picture the view shows as
// PNG, SVG or PDF, and the marked points as CSV or as a workbook (.xlsx), each dialog suggesting a name
// after the study and the picture's kind beside the study. Files are written whole or not at all; a
// failure is shown in one line and leaves an old file as it was.
class QuellorFileCommands {
public:
    QuellorFileCommands(CQuellorDoc& doc, CQuellorView& view, MainFrame& frame);

    void OnLabReport();
    // False when nothing was written (given up or failed).
    bool OnSavePicture();
    bool OnExportPoints();
    // The name a save dialog suggests: STUDY-KIND.SUFFIX ("study-equipotentials.png", "study-points.csv",
    // the report window's "study-report.pdf" and "study-tables.xlsx") in the study's folder, or in the
    // dialog's own folder for a study never saved.
    QString SuggestedPath(const QString& kind, const QString& suffix) const;

private:
    bool Written(const QString& path, const QString& reason);

    CQuellorDoc& m_doc;
    CQuellorView& m_view;
    MainFrame& m_frame;
};
