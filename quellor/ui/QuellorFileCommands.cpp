/*
 * Runs the report window and writes the picture and the marked points to files the user picks.
 * Both exports take the same path: SuggestedPath proposes a name, the frame's prompt asks for the
 * file, a default suffix is added, and Written turns the writer's reason into a result and an
 * error message.
 */
#include "QuellorFileCommands.h"

#include "ByteFileWriter.h"
#include "CoreMessageText.h"
#include "LocalFileName.h"
#include "MainFrame.h"
#include "PictureFile.h"
#include "QuellorDoc.h"
#include "QuellorMarks.h"
#include "QuellorView.h"
#include "QuellorWorkbook.h"
#include "ReportWindow.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString QuellorFileCommands::SuggestedPath(const QString& kind, const QString& suffix) const {
    const QString path = m_frame.pathName();
    // For a title "study.qlr", the kind "points" and the suffix "csv" this gives
    // "study-points.csv". Only the last suffix is cut, so "a.b.qlr" keeps "a.b".
    const QString name = QFileInfo(m_frame.documentTitle()).completeBaseName() + QLatin1Char('-') + kind +
                         QLatin1Char('.') + suffix;
    return path.isEmpty() ? name : QFileInfo(path).dir().filePath(name);
}

QuellorFileCommands::QuellorFileCommands(CQuellorDoc& doc, CQuellorView& view, MainFrame& frame)
    : m_doc(doc), m_view(view), m_frame(frame) {}

// An empty reason means success. Otherwise the error is shown here, so callers just pass the
// result on.
bool QuellorFileCommands::Written(const QString& path, const QString& reason) {
    if (reason.isEmpty())
        return true;
    m_frame.prompts().showError(
        QCoreApplication::translate("QuellorFileCommands", "Не удалось записать %1: %2").arg(path, reason));
    return false;
}

void QuellorFileCommands::OnLabReport() {
    const FramePrompts& prompts = m_frame.prompts();
    // The window gets SuggestedPath as a callback holding this object; exec returns before the
    // window is destroyed, so the callback does not outlive the call.
    ReportWindow window(
        m_doc, m_frame.documentTitle(),
        {prompts.askSavePath, prompts.showError,
         [this](const QString& kind, const QString& suffix) { return SuggestedPath(kind, suffix); }},
        m_view.fieldModel(), &m_frame);
    window.exec();
}

bool QuellorFileCommands::OnSavePicture() {
    const QString path = FramePrompts::WithDefaultSuffix(
        m_frame.prompts().askSavePath(
            SuggestedPath(m_view.pictureKind(), QStringLiteral("png")),
            QCoreApplication::translate("QuellorFileCommands",
                                        "Рисунок PNG (*.png);;Рисунок SVG (*.svg);;Документ PDF (*.pdf)")),
        ".png");
    // An empty path means the user gave up, which returns false without an error message.
    if (path.isEmpty())
        return false;
    return Written(path, PictureFile::Save(m_view.image(), m_view.drawing(), path));
}

bool QuellorFileCommands::OnExportPoints() {
    const QString path = FramePrompts::WithDefaultSuffix(
        m_frame.prompts().askSavePath(
            SuggestedPath(QStringLiteral("points"), QStringLiteral("csv")),
            QCoreApplication::translate("QuellorFileCommands", "Таблица CSV (*.csv);;Книга XLSX (*.xlsx)")),
        ".csv");
    if (path.isEmpty())
        return false;
    // The format follows the suffix of the path, not the filter chosen in the dialog: "a.XLSX"
    // becomes a workbook, and any other suffix, even ".txt", gets CSV text.
    if (QFileInfo(path).suffix().compare("xlsx", Qt::CaseInsensitive) == 0)
        return Written(path, QuellorWorkbook::Save(QuellorWorkbook::Marks(m_doc, m_view.fieldModel()), path));
    const std::string csv = QuellorMarks::Csv(m_doc, m_view.fieldModel());
    return Written(path,
                   CoreMessageText(ByteFileWriter::Write(LocalFileName::Bytes(path).toStdString(), csv)));
}
