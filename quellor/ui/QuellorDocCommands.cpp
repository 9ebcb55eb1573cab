/*
 * Carries values between the study and its modal dialogs. An editing command fills its dialog from
 * the document, and after OK it applies the accepted values inside StudyHistory::Record, so that
 * the change can be undone. The line and work field dialogs also check their input before they may
 * close. The result commands only copy computed values into a dialog and ignore how it was closed.
 * Messages reach the status bar through an optional callback.
 */
#include "QuellorDocCommands.h"

#include "CoeffDialog.h"
#include "CoreMessageText.h"
#include "FW.h"
#include "GradingFeedback.h"
#include "OutputFieldParameters.h"
#include "ParametersOfWiresDialog.h"
#include "PotentialDialog.h"
#include "Pt_TestDialog.h"

#include "StudyHistory.h"

#include <QuellorDoc.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

// The dialog numbers the wires from 1 and the line from 0, so m_x2 goes to wireX[1]. This and
// WriteLine must cover the same fields: one left out here would come back from OK with its default
// instead of the user's value.
LineParameters ReadLine(const CParametersOfWiresDialog& dlg) {
    LineParameters line;
    line.wireX[0] = dlg.m_x1;
    line.wireX[1] = dlg.m_x2;
    line.wireX[2] = dlg.m_x3;
    line.wireY[0] = dlg.m_y1;
    line.wireY[1] = dlg.m_y2;
    line.wireY[2] = dlg.m_y3;
    line.wirePotential[0] = dlg.m_pt1;
    line.wirePotential[1] = dlg.m_pt2;
    line.wirePotential[2] = dlg.m_pt3;
    line.radius = dlg.m_radius;
    line.pointX = dlg.m_pointX;
    line.pointY = dlg.m_pointY;
    return line;
}

void WriteLine(const LineParameters& line, CParametersOfWiresDialog& dlg) {
    dlg.m_x1 = line.wireX[0];
    dlg.m_x2 = line.wireX[1];
    dlg.m_x3 = line.wireX[2];
    dlg.m_y1 = line.wireY[0];
    dlg.m_y2 = line.wireY[1];
    dlg.m_y3 = line.wireY[2];
    dlg.m_pt1 = line.wirePotential[0];
    dlg.m_pt2 = line.wirePotential[1];
    dlg.m_pt3 = line.wirePotential[2];
    dlg.m_radius = line.radius;
    dlg.m_pointX = line.pointX;
    dlg.m_pointY = line.pointY;
}

// The values are given by position, so their order must follow that of WorkField: both X limits,
// then both Y limits.
WorkField ReadField(const CFW& dlg) {
    return {dlg.m_xMin, dlg.m_xMax, dlg.m_yMin, dlg.m_yMax};
}

// Zero stands for "not entered", so a study whose ten entries are all 0 counts as having none.
bool AnyEntered(const CQuellorDoc& doc) {
    const EnteredPotentials entered = doc.GetEnteredPotentials();
    return entered.max != 0 || entered.min != 0 ||
           std::any_of(std::begin(entered.level), std::end(entered.level), [](float v) { return v != 0; });
}

// What a new line took away from the study before, in a few words; empty when there was nothing.
QString ClearedByNewLine(const CQuellorDoc& before) {
    // With 5 marked points and some entered potentials the list has two parts, joined by a comma:
    // "отмеченные точки (5), введённые потенциалы и их оценки".
    QStringList cleared;
    if (before.m_markCount > 0)
        cleared << QCoreApplication::translate("QuellorDocCommands", "отмеченные точки (%1)")
                       .arg(before.m_markCount);
    if (AnyEntered(before))
        cleared << QCoreApplication::translate("QuellorDocCommands", "введённые потенциалы и их оценки");
    if (cleared.isEmpty())
        return {};
    return QCoreApplication::translate("QuellorDocCommands",
                                       "Новые параметры линии: удалены %1. Ctrl+Z вернёт их.")
        .arg(cleared.join(", "));
}

} // namespace

// The history may be null; it is passed on to the static StudyHistory::Record as it is.
QuellorDocCommands::QuellorDocCommands(CQuellorDoc& doc, QWidget* parent, StudyHistory* history)
    : m_doc(doc), m_parent(parent), m_history(history) {}

void QuellorDocCommands::Repaint() const {
    m_doc.UpdateAllViews();
}

// The status bar speaks of the latest change only: a new line or work field dialog clears what the
// potentials dialog said of the grades.
void QuellorDocCommands::ClearStatus() {
    // Calling an empty std::function throws, so the callback is tested before each use.
    if (m_showStatus)
        m_showStatus(QString());
}

void QuellorDocCommands::OnLineParameters() {
    ClearStatus();
    CParametersOfWiresDialog dlg(m_parent);
    // Filled before the dialog runs, so that OK without edits gives back the line the document
    // already has.
    WriteLine(m_doc.GetLineParameters(), dlg);
    // A line the model cannot compute (or a wire below the work field) keeps the dialog open.
    dlg.SetAcceptCheck([&] { return CoreMessageText(m_doc.LineParametersProblem(ReadLine(dlg))); });
    if (dlg.DoModal() == IDOK) {
        // The copy is taken before the new line is applied, because the note tells what the old
        // study had and the document itself no longer shows that afterwards.
        const CQuellorDoc before = m_doc;
        const LineParameters line = ReadLine(dlg);
        // The comparison comes first, so ApplyLineParameters runs only for a line that differs.
        // The comma expression then turns the call into true, and an unchanged line gives false,
        // which also suppresses the note below.
        const bool changed = StudyHistory::Record(
            m_history, QCoreApplication::translate("QuellorDocCommands", "изменение параметров линии"),
            [&] { return line != m_doc.GetLineParameters() && (m_doc.ApplyLineParameters(line), true); },
            [this] { Repaint(); }, [this] { Repaint(); });
        if (const QString note = ClearedByNewLine(before); changed && !note.isEmpty() && m_showStatus)
            m_showStatus(note);
    }
    Repaint();
}

void QuellorDocCommands::OnWorkFieldSize() {
    ClearStatus();
    CFW dlg(m_parent);
    const WorkField field = m_doc.GetWorkField();
    dlg.m_xMin = field.xMin;
    dlg.m_xMax = field.xMax;
    dlg.m_yMin = field.yMin;
    dlg.m_yMax = field.yMax;
    // The check holds the dialog by reference and reads its fields whenever it is called, not as
    // they are now. WorkFieldProblem is static and judges the field alone, without the study.
    dlg.SetAcceptCheck([&] { return CoreMessageText(CQuellorDoc::WorkFieldProblem(ReadField(dlg))); });
    if (dlg.DoModal() != IDOK)
        return;
    const WorkField accepted = ReadField(dlg);
    // The field is applied only when it differs from the current one, and the views are repainted
    // here only if Record reports a change.
    if (StudyHistory::Record(
            m_history, QCoreApplication::translate("QuellorDocCommands", "изменение размера рабочего поля"),
            [&] { return accepted != m_doc.GetWorkField() && (m_doc.ApplyWorkField(accepted), true); },
            [this] { Repaint(); }, [this] { Repaint(); }))
        Repaint();
}

// The status is not cleared at the start, unlike in the line and work field commands: Cancel
// leaves the last message standing, and OK replaces it with the grades.
void QuellorDocCommands::OnSetPotentials() {
    CPotentialDialog dlg(m_parent);
    const EnteredPotentials entered = m_doc.GetEnteredPotentials();
    dlg.m_maxPotential = entered.max;
    dlg.m_minPotential = entered.min;
    std::copy(std::begin(entered.level), std::end(entered.level), dlg.m_linePotential);
    if (dlg.DoModal() != IDOK)
        return;
    EnteredPotentials accepted;
    accepted.max = dlg.m_maxPotential;
    accepted.min = dlg.m_minPotential;
    std::copy(dlg.m_linePotential, dlg.m_linePotential + 8, accepted.level);
    StudyHistory::Record(
        m_history, QCoreApplication::translate("QuellorDocCommands", "задание потенциалов"),
        [&] {
            // The entries are applied without comparing them with the stored ones, so the result
            // is true for each OK.
            m_doc.ApplyEnteredPotentials(accepted);
            return true;
        },
        [this] { Repaint(); }, [this] { Repaint(); });
    Repaint();
    // Asked for after Record, since the text is made from the document and has to reflect the
    // entries just applied.
    if (m_showStatus)
        m_showStatus(GradingFeedback::Status(m_doc));
}

void QuellorDocCommands::OnLinePotentialValues() {
    CPt_TestDialog dlg(m_parent);
    dlg.m_maxPotential = m_doc.m_potentialMax;
    dlg.m_minPotential = m_doc.m_potentialMin;
    std::copy(std::begin(m_doc.m_potentialLevel), std::end(m_doc.m_potentialLevel), dlg.m_linePotential);
    dlg.DoModal();
}

void QuellorDocCommands::OnCoefficientTable() {
    CCoeffDialog dlg(m_parent);
    // The coefficient arrays are indexed from 1 on both sides, so element 0 is neither read nor
    // written.
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            dlg.m_alpha[i][j] = m_doc.m_alpha[i][j];
            dlg.m_betta[i][j] = m_doc.m_betta[i][j];
        }
        dlg.m_tau[i] = m_doc.m_tau[i];
    }
    dlg.DoModal();
}

void QuellorDocCommands::OnFieldAndLineParameters() {
    COutputFieldParameters dlg(m_parent);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j)
            dlg.m_G[i][j] = m_doc.m_G[i][j];
        dlg.m_I[i] = m_doc.m_I[i];
    }
    dlg.m_energy = m_doc.m_energy;
    dlg.m_lossPower = m_doc.m_lossPower;
    // Computed here for the model in use, while the other values are copied from the document as
    // they stand and do not depend on m_fieldModel.
    dlg.m_pointPotential = m_doc.PointPotential(m_fieldModel);
    dlg.DoModal();
}
