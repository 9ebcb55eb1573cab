#pragma once

#include "FieldModel.h"

#include <QString>

class CQuellorDoc;
class QPagedPaintDevice;
struct StudentIdentity;

// The lab report of a study, as a student hands it in, in Russian: the student, the group and the date,
// the model it follows (first page),
// the line, the work field, the tables of the result dialogs with their own formats, the graded line
// potentials, every marked point, then the field pictures drawn as vectors through the view's own
// drawing code. With the exact model, pages of the exact model follow the course's: the given point's
// and the marks' exact potentials and the exact pictures, each labelled; the grading stays the
// course's. A4 pages.
class QuellorLabReport {
public:
    // The pictures in the paper's colours (white ground, dark lines and texts, no probe readout) or as
    // the screen shows them.
    enum class Look { Paper, Screen };

    // The tables as rich text; NAME is the study's title.
    static QString Html(const CQuellorDoc& doc, const QString& name, const StudentIdentity& student,
                        FieldModel model = FieldModel::Course);
    // The exact model's page: its potentials of the given point and the marks.
    static QString ExactHtml(const CQuellorDoc& doc);
    // A4 portrait with margins of 15 mm.
    static void SetUpPages(QPagedPaintDevice& device);
    // The tables on as many pages as they need, then the pictures two to a page (then the exact
    // model's pages). False when a painter could not be opened on the device.
    static bool Paint(const CQuellorDoc& doc, const QString& name, const StudentIdentity& student,
                      QPagedPaintDevice& device, FieldModel model = FieldModel::Course,
                      Look look = Look::Paper);
    // The report as a PDF file, written whole or not at all: an empty text or the reason in one line.
    static QString SavePdf(const CQuellorDoc& doc, const QString& name, const StudentIdentity& student,
                           const QString& path, FieldModel model = FieldModel::Course,
                           Look look = Look::Paper);
};
