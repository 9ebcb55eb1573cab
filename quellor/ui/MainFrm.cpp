/*
 * Builds the main window around one document and its view and routes commands to their handlers.
 * Settings() gathers the template, menu, keys and toolbar for the base constructor; the
 * constructor body then gives the view the history, binds the commands and applies the saved field
 * model. The view handles drawing, while two helper objects created in BindCommands handle the
 * dialogs and the file output. The frame deletes those helpers itself, but holds the history by
 * reference, so the history must outlive it.
 */
#include "MainFrm.h"

#include "AboutDlg.h"
#include "Language.h"
#include "QuellorCommands.h"
#include "QuellorDocCommands.h"
#include "QuellorFileCommands.h"
#include "QuellorView.h"
#include "StandardCommands.h"
#include "StudyHistory.h"

#include <QAction>
#include <QIcon>
#include <QStatusBar>
#include <QUndoStack>

// The division is in floating point and the cast drops the fraction: a height of 1080 gives
// 1028.57, hence 1028.
QRect CMainFrame::WindowRect(const QRect& screen) {
    return QRect(0, 0, screen.width(), int(screen.height() / 1.05));
}

// Runs while the base constructor's arguments are evaluated, before any member of the frame
// exists, so it has to stay static.
FrameSettings CMainFrame::Settings() {
    FrameSettings settings;
    settings.docTemplate = QuellorCommands::Template();
    settings.menu = QuellorCommands::Menu(!QuellorCommands::AnswerKeyHidden());
    settings.accelerators = QuellorCommands::Accelerators();
    settings.toolbar = QuellorCommands::Toolbar();
    settings.windowRect = &CMainFrame::WindowRect;
    settings.icon = QIcon(QStringLiteral(":/quellor/res/icon128.png"));
    settings.guideResource = QuellorCommands::GuideResource(Language::Current());
    settings.guideTitle = tr("Руководство - Quellor");
    return settings;
}

CMainFrame::CMainFrame(CQuellorDoc& doc, Document& document, CQuellorView* view, RecentFileList& recentFiles,
                       StudyHistory& history)
    : MainFrame(Settings(), document, view, recentFiles), m_quellorView(view), m_history(history) {
    statusBar()->setSizeGripEnabled(false);
    AnnounceStatusMessages();
    view->m_history = &history;
    BindCommands(doc);
    FollowHistory(history);
    // A note about an earlier step (what a new line cleared) goes with the next step, undo or redo.
    connect(&history.stack(), &QUndoStack::indexChanged, statusBar(), &QStatusBar::clearMessage);
    // Comes after BindCommands, which creates m_docCommands; SetExactModel dereferences that
    // pointer.
    SetExactModel(SavedExactModel());
}

// The view and the dialog commands each keep their own copy of the model, so both are set
// together; otherwise the picture and the dialogs could follow different models.
void CMainFrame::SetExactModel(bool exact) {
    const FieldModel model = exact ? FieldModel::Exact : FieldModel::Course;
    m_quellorView->SetFieldModel(model);
    m_docCommands->m_fieldModel = model;
    ShowModelSwitch(QuellorCommands::ExactModel, exact, tr(" — точная модель"));
}

// The bound lambdas hold raw copies of these pointers, so no command may be dispatched once they
// are deleted.
CMainFrame::~CMainFrame() {
    delete m_docCommands;
    delete m_fileCommands;
}

// Each identifier gets exactly one handler: the view's drawing and toolbar commands, the document's
// dialog commands, the application's About box.
void CMainFrame::BindCommands(CQuellorDoc& doc) {
    namespace Q = QuellorCommands;
    CQuellorView* v = m_quellorView;
    CommandTable& table = commands();
    table.Bind(Q::StartWork, [v] { v->OnStartWork(); });
    table.Bind(Q::DeletePoint, [v] { v->OnDeletePoint(); });
    table.Bind(Q::DeleteAllPoints, [v] { v->OnDeleteAllPoints(); });
    table.Bind(Q::DrawEquipotentials, [v] { v->OnDrawEquipotentials(); });
    table.Bind(Q::ResultantVectors, [v] { v->OnResultantVectors(); });
    table.Bind(Q::ChargeVectors, [v] { v->OnChargeVectors(); });
    table.Bind(Q::ImageVectors, [v] { v->OnImageVectors(); });
    table.Bind(Q::RestorePicture, [v] { v->OnRestorePicture(); });
    // Toggles from the view's current model, not from the menu's check mark: Exact switches to
    // Course, and any other model to Exact.
    table.Bind(Q::ExactModel, [this, v] { SetExactModel(v->fieldModel() != FieldModel::Exact); });

    m_docCommands = new QuellorDocCommands(doc, this, &m_history);
    m_docCommands->m_showStatus = [this](const QString& text) { statusBar()->showMessage(text); };
    QuellorDocCommands* d = m_docCommands;
    table.Bind(Q::LineParameters, [d] { d->OnLineParameters(); });
    table.Bind(Q::WorkFieldSize, [d] { d->OnWorkFieldSize(); });
    table.Bind(Q::SetPotentials, [d] { d->OnSetPotentials(); });
    // Uses the same test as the menu in Settings(), so the command has no handler when its menu is
    // built without the answer key.
    if (!QuellorCommands::AnswerKeyHidden())
        table.Bind(Q::LinePotentialValues, [d] { d->OnLinePotentialValues(); });
    table.Bind(Q::CoefficientTable, [d] { d->OnCoefficientTable(); });
    table.Bind(Q::FieldAndLineParameters, [d] { d->OnFieldAndLineParameters(); });

    m_fileCommands = new QuellorFileCommands(doc, *v, *this);
    QuellorFileCommands* f = m_fileCommands;
    table.Bind(Q::LabReport, [f] { f->OnLabReport(); });
    table.Bind(Q::SavePicture, [f] { f->OnSavePicture(); });
    table.Bind(Q::ExportPoints, [f] { f->OnExportPoints(); });

    table.Bind(StandardCommand::AppAbout, [this] {
        CAboutDlg about(this);
        about.DoModal();
    });
}

// The text survives only if it is shown after the undo stack's indexChanged for that step, since
// that signal clears the status bar.
void CMainFrame::OnHistoryStep(bool undone, const QString& step) {
    statusBar()->showMessage((undone ? tr("Отменено: %1") : tr("Повторено: %1")).arg(step));
}

void CMainFrame::OnDocumentClosed() {
    // Calling an empty std::function throws, and setting this callback is optional.
    if (m_onClosed)
        m_onClosed();
}
