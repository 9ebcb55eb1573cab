/*
 * Runs the main window of a single-document program. Menu items, shortcuts and toolbar buttons are
 * built from the tables in the settings, and each leads by its command identifier through
 * ExecuteCommand to a handler in the command table. The file commands settle unsaved changes
 * before they replace the document, which reports errors as text for the prompts to show; after a
 * successful load or save the modified flag is cleared before the path and caption are updated.
 * Undo and redo join when FollowHistory is called. A requested window rectangle is applied in two
 * steps, by showFrame and, once the decoration is known, by event.
 */
#include "MainFrame.h"

#include "UndoHistory.h"

#include "CanvasView.h"
#include "Document.h"
#include "FramePlacement.h"
#include "GuideDialog.h"
#include "HighResolutionBitmaps.h"
#include "LayoutMnemonics.h"
#include "MenuTitleAccessible.h"
#include "MessageBox.h"
#include "RecentFileList.h"
#include "StandardCommands.h"
#include "ToolbarFaces.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <utility>

namespace {

// A name typed without a suffix gets the one of the chosen filter's first pattern: "Книга XLSX (*.xlsx)"
// turns "points" into "points.xlsx"; a filter of all files ("*") adds none.
QString WithChosenSuffix(const QString& path, const QString& chosenFilter) {
    // Only the first pattern with a suffix counts: "Data (*.csv *.txt)" gives "csv".
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(chosenFilter);
    // An empty path, from a cancelled dialog, stays empty so that the caller can recognise it.
    // Whatever follows the last dot counts as a suffix, so "v1.2" is left alone.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty() || !match.hasMatch())
        return path;
    return path + '.' + match.captured(1);
}

FramePrompts DefaultPrompts(QWidget* parent, const QString& program) {
    FramePrompts prompts;
    prompts.askSave = [parent, program](const QString& text) {
        return QMessageBox::question(parent, program, text,
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                     QMessageBox::Yes);
    };
    prompts.askOpenPath = [parent](const QString& filter) {
        return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("MainFrame", "Open"),
                                            QString(), filter);
    };
    prompts.askSavePath = [parent](const QString& suggested, const QString& filter) {
        QString chosen;
        const QString path = QFileDialog::getSaveFileName(
            parent, QCoreApplication::translate("MainFrame", "Save As"), suggested, filter, &chosen);
        return WithChosenSuffix(path, chosen);
    };
    prompts.showError = [parent](const QString& text) {
        MessageBox::Show(parent, text, MessageBox::Icon::Warning);
    };
    return prompts;
}

} // namespace

QString FramePrompts::WithDefaultSuffix(const QString& path, const QString& suffix) {
    // Here the suffix brings its own dot, "study" and ".qlr" giving "study.qlr", while
    // WithChosenSuffix adds the dot itself.
    return path.isEmpty() || !QFileInfo(path).suffix().isEmpty() ? path : path + suffix;
}

MainFrame::MainFrame(FrameSettings settings, Document& document, CanvasView* view,
                     RecentFileList& recentFiles, QWidget* parent)
    : QMainWindow(parent), m_settings(std::move(settings)), m_document(document), m_view(view),
      m_recentFiles(recentFiles) {
    LayoutMnemonics::Install();
    MenuTitleAccessible::Install();
    m_prompts = DefaultPrompts(this, m_settings.docTemplate.windowTitle);
    setCentralWidget(m_view);
    m_view->setFocus(); // the keys go to the view, not to a toolbar button, once the window is active
    setAcceptDrops(true);
    if (!m_settings.icon.isNull())
        setWindowIcon(m_settings.icon);
    // The order matters: the recent-file entries need the menu found by BuildMenu, and
    // updateCommandStates greys whatever has no handler by then.
    BindStandardCommands();
    BuildMenu();
    BuildAccelerators();
    BuildToolbar();
    updateRecentMenu();
    updateCommandStates();
    refreshCaption();
    // Input in the view can change the document, so the modified mark in the title is brought up
    // to date after it.
    connect(m_view, &CanvasView::inputHandled, this, &MainFrame::refreshCaption);
}

void MainFrame::BindStandardCommands() {
    m_commands.Bind(StandardCommand::FileNew, [this] { OnFileNew(); });
    m_commands.Bind(StandardCommand::FileOpen, [this] { OnFileOpen(); });
    m_commands.Bind(StandardCommand::FileSave, [this] { OnFileSave(); });
    m_commands.Bind(StandardCommand::FileSaveAs, [this] { OnFileSaveAs(); });
    m_commands.Bind(StandardCommand::AppExit, [this] { close(); });
    // Without a guide the command stays unbound, which greys its menu item.
    if (!m_settings.guideResource.isEmpty())
        m_commands.Bind(StandardCommand::HelpGuide, [this] { ShowGuide(); });
}

void MainFrame::ShowGuide() {
    // The dialog is made at the first request and used again afterwards; as a child of the frame
    // it is destroyed with it.
    if (!m_guide)
        m_guide = new GuideDialog(m_settings.guideResource, m_settings.guideTitle, this);
    // A guide that is already open keeps the place and size the user gave it.
    if (!m_guide->isVisible()) // on the screen whole, its Close button in sight; the page scrolls
        FramePlacement::FitOnScreen(*m_guide, m_guide->size());
    m_guide->show();
    m_guide->raise();
    m_guide->activateWindow();
}

bool MainFrame::ExecuteCommand(int id) {
    const bool handled = m_commands.Execute(id);
    // Done for every command, since a handler may have changed the document, its path or its
    // modified flag.
    refreshCaption();
    return handled;
}

QAction* MainFrame::actionFor(int id) const {
    auto found = m_actions.find(id);
    // Null when neither the menu nor the toolbar has the command; callers must test for it.
    return found == m_actions.end() ? nullptr : found->second;
}

QString MainFrame::commandCaption(int id) const {
    for (const MenuPopup& popup : m_settings.menu)
        for (const MenuItem& item : popup.items)
            if (item.id == id) {
                const QStringList parts = item.text.split(QLatin1Char('\t'));
                // A doubled "&&" stands for a real ampersand, so it is parked as \x01 while the
                // mnemonic marks are removed, then put back as one: "Cu&t && Trim\tCtrl+X" becomes
                // "Cut & Trim (Ctrl+X)".
                QString caption = QString(parts[0]).replace(QStringLiteral("&&"), QStringLiteral("\x01"));
                caption.remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
                return parts.size() > 1 ? caption + QStringLiteral(" (") + parts[1] + QLatin1Char(')')
                                        : caption;
            }
    return {};
}

void MainFrame::BuildMenu() {
    for (const MenuPopup& popup : m_settings.menu) {
        QMenu* menu = menuBar()->addMenu(popup.title);
        m_popups.append(menu);
        for (const MenuItem& item : popup.items) {
            if (item.id == 0) {
                QAction* separator = menu->addSeparator();
                // The first separator after the recent-file marker in the same menu becomes the
                // anchor, and the recent files are inserted before it. Without such a separator
                // they go to the end of the menu.
                if (m_recentMenu == menu && !m_recentAnchor)
                    m_recentAnchor = separator;
                continue;
            }
            if (item.id == StandardCommand::FileMruFirst) {
                m_recentMenu = menu;
                continue;
            }
            QAction* action = menu->addAction(QString());
            SetMenuText(action, item.text);
            const int id = item.id;
            connect(action, &QAction::triggered, this, [this, id] { ExecuteCommand(id); });
            m_actions.emplace(id, action);
        }
        // States are computed again each time a menu opens, so a condition that changed without a
        // signal still shows correctly.
        connect(menu, &QMenu::aboutToShow, this, &MainFrame::updateCommandStates);
    }
}

// The counterpart of SetMenuText: joins the text and the shortcut again in the "text, tab, keys"
// form of the menu tables.
QString MainFrame::ShownText(const QAction* action) {
    const QKeySequence keys = action->shortcut();
    return keys.isEmpty() ? action->text()
                          : action->text() + QLatin1Char('\t') + keys.toString(QKeySequence::NativeText);
}

void MainFrame::SetMenuText(QAction* action, const QString& text) {
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    const QKeySequence keys =
        tab < 0 ? QKeySequence() : QKeySequence::fromString(text.mid(tab + 1), QKeySequence::NativeText);
    // The part after the tab becomes a real shortcut only if Qt prints it back exactly as written.
    // Otherwise the whole text stays, tab included, and the menu shows the words as they are.
    if (keys.isEmpty() || keys.toString(QKeySequence::NativeText) != text.mid(tab + 1)) {
        // The same action can get a new text later, as undo and redo do, so a shortcut from an
        // earlier call has to go.
        action->setShortcut({});
        action->setText(text);
        return;
    }
    action->setText(text.left(tab));
    action->setShortcut(keys);
    // The menu's shortcut is there to be shown; the actions of BuildAccelerators answer the keys.
    // With a window-wide context here, both would claim the same keys and Qt would report them as
    // ambiguous.
    action->setShortcutContext(Qt::WidgetShortcut);
}

void MainFrame::BuildAccelerators() {
    for (const Accelerator& accelerator : m_settings.accelerators) {
        // Each table row gets an action of its own, so several key sequences can run one command.
        // These actions are not entered in m_actions, so greying a command does not switch off its
        // keys.
        auto* action = new QAction(this);
        action->setShortcut(accelerator.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        const int id = accelerator.id;
        connect(action, &QAction::triggered, this, [this, id] { ExecuteCommand(id); });
        addAction(action);
    }
}

void MainFrame::BuildToolbar() {
    if (!m_settings.toolbar)
        return;
    const ToolbarLayout& toolbar = *m_settings.toolbar;
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName("toolbar");
    m_toolBar->setWindowTitle(toolbar.title);
    m_toolBar->setMovable(true);
    m_toolBar->setFloatable(true);
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    // One width serves all buttons, for the icon size as well as for the faces cut from the strip.
    const int width = ToolbarFaces::ButtonWidth(toolbar);
    m_toolBar->setIconSize(QSize(width, toolbar.button.height));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (std::size_t i = 0; i < toolbar.ids.size(); ++i) {
        const QIcon icon = ToolbarFaces::Face(toolbar, i, width);
        const int id = toolbar.ids[i];
        auto* action = new QAction(icon, QString(), m_toolBar);
        action->setToolTip(commandCaption(id)); // the button's menu item and shortcut
        connect(action, &QAction::triggered, this, [this, id] { ExecuteCommand(id); });
        m_toolBar->addAction(action);
        // The captions may be fewer than the buttons; those left over get no accessible name here.
        if (i < toolbar.captions.size())
            m_toolBar->widgetForAction(action)->setAccessibleName(toolbar.captions[i]);
        m_actions.emplace(id, action);
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    // Qt's button for the buttons a narrow window hides.
    if (auto* more = m_toolBar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(tr("More buttons"));
}

void MainFrame::AnnounceStatusMessages() {
    QStatusBar* bar = statusBar();
    // The status bar's accessible name follows its message, so that a screen reader can read it;
    // with no message it falls back to "Status".
    const auto name = [bar](const QString& message) {
        bar->setAccessibleName(message.isEmpty() ? tr("Status") : message);
    };
    // The signal reports only later changes, so the present message is named at once.
    name(bar->currentMessage());
    connect(bar, &QStatusBar::messageChanged, bar, name);
}

// A command without a handler is greyed, as the old framework did.
void MainFrame::updateCommandStates() {
    for (auto& [id, action] : m_actions)
        action->setEnabled(m_commands.Has(id) && IsCommandEnabled(id));
}

bool MainFrame::IsCommandEnabled(int id) const {
    // Undo and redo depend on the stack only once a history is followed; before that, having a
    // handler is enough.
    if (m_history && id == StandardCommand::EditUndo)
        return m_history->stack().canUndo();
    if (m_history && id == StandardCommand::EditRedo)
        return m_history->stack().canRedo();
    return true;
}

void MainFrame::FollowHistory(UndoHistory& history) {
    // Call this at most once for a frame, since binding the two commands again would throw. The
    // history must outlive the frame's use of it: the pointer and the handlers' stack reference do
    // not own it.
    m_history = &history;
    QUndoStack& stack = history.stack();
    m_commands.Bind(StandardCommand::EditUndo, [this, &stack] {
        // The shortcut actions are never greyed, so Ctrl+Z arrives here with an empty stack too.
        if (!stack.canUndo())
            return;
        // Read before the step is taken: afterwards undoText() names the step before it.
        const QString step = stack.undoText();
        stack.undo();
        OnHistoryStep(true, step);
    });
    m_commands.Bind(StandardCommand::EditRedo, [this, &stack] {
        if (!stack.canRedo())
            return;
        const QString step = stack.redoText();
        stack.redo();
        OnHistoryStep(false, step);
    });
    connect(&history, &UndoHistory::changed, this, [this] {
        UpdateUndoTexts();
        updateCommandStates();
        refreshCaption();
    });
    // The signal reports only later changes, so a history that already has steps is shown now.
    UpdateUndoTexts();
    updateCommandStates();
}

// The menu's own text of the item with the step's name after the verb: "&Undo: Record\tCtrl+Z".
void MainFrame::UpdateUndoTexts() {
    // Needs a followed history, as m_history is used without a test.
    const QUndoStack& stack = m_history->stack();
    const auto name = [this](int id, const QString& step) {
        for (const MenuPopup& popup : m_settings.menu)
            for (const MenuItem& item : popup.items)
                if (item.id == id) {
                    // Each call starts from the text in the settings, not from the action's
                    // present text, so the step names do not pile up.
                    QStringList parts = item.text.split(QLatin1Char('\t'));
                    if (!step.isEmpty())
                        parts[0] += QStringLiteral(": ") + step;
                    return parts.join(QLatin1Char('\t'));
                }
        return QString();
    };
    if (QAction* undo = actionFor(StandardCommand::EditUndo))
        SetMenuText(undo, name(StandardCommand::EditUndo, stack.canUndo() ? stack.undoText() : QString()));
    if (QAction* redo = actionFor(StandardCommand::EditRedo))
        SetMenuText(redo, name(StandardCommand::EditRedo, stack.canRedo() ? stack.redoText() : QString()));
}

void MainFrame::updateRecentMenu() {
    if (!m_recentMenu)
        return;
    for (QAction* action : m_recentActions) {
        m_recentMenu->removeAction(action);
        // Deletion is deferred because this can run inside the triggered signal of one of these
        // very actions, when a chosen recent file is opened or removed; deleting it at once would
        // destroy the sender during its own signal.
        action->deleteLater();
    }
    m_recentActions.clear();
    QList<QAction*> fresh;
    const QStringList& entries = m_recentFiles.entries();
    // An empty list shows one disabled entry, so the place of the recent files stays visible.
    if (entries.isEmpty()) {
        auto* placeholder = new QAction(tr("Recent File"), m_recentMenu);
        placeholder->setEnabled(false);
        fresh.append(placeholder);
    }
    for (int i = 0; i < entries.size(); ++i) {
        // The number is the mnemonic, "&1" for the first entry. The path is filled in last, so a
        // "%1" within it is not taken for a placeholder.
        auto* action = new QAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(entries[i])), m_recentMenu);
        // A copy, because the list behind entries can change while the action exists.
        const QString path = entries[i];
        connect(action, &QAction::triggered, this, [this, path] {
            // A file that has gone away leaves the list.
            if (!OpenDocumentFile(path) && !QFileInfo::exists(path)) {
                m_recentFiles.Remove(path);
                updateRecentMenu();
            }
            refreshCaption();
        });
        fresh.append(action);
    }
    m_recentMenu->insertActions(m_recentAnchor, fresh);
    m_recentActions = fresh;
}

QString MainFrame::documentTitle() const {
    return m_pathName.isEmpty() ? m_settings.docTemplate.UntitledName() : QFileInfo(m_pathName).fileName();
}

void MainFrame::refreshCaption() {
    if (!m_settings.titleShowsDocument) {
        setWindowTitle(m_settings.docTemplate.windowTitle + m_captionNote);
    } else {
        // "[*]" is Qt's placeholder for the modified mark: setWindowModified below shows or hides
        // it.
        setWindowTitle(documentTitle() + QStringLiteral("[*] - ") + m_settings.docTemplate.windowTitle +
                       m_captionNote);
        setWindowModified(m_document.IsModified());
    }
    emit captionRefreshed();
}

void MainFrame::SetCaptionNote(const QString& note) {
    m_captionNote = note;
    refreshCaption();
}

void MainFrame::ShowModelSwitch(int id, bool exact, const QString& exactNote) {
    if (QAction* action = actionFor(id)) {
        action->setCheckable(true);
        // setChecked emits toggled but not triggered, so showing the state does not run the
        // command again.
        action->setChecked(exact);
    }
    SetCaptionNote(exact ? exactNote : QString());
    QSettings settings;
    // Written only when it differs from the stored value; a missing key counts as false, so the
    // default is not written.
    if (settings.value(kExactModelKey, false).toBool() != exact)
        settings.setValue(kExactModelKey, exact);
}

bool MainFrame::SavedExactModel() {
    return QSettings().value(kExactModelKey, false).toBool();
}

QString MainFrame::FileFilter() const {
    const DocumentTemplate& t = m_settings.docTemplate;
    return t.filterName.isEmpty() ? QString() : t.filterName;
}

void MainFrame::SetPathName(const QString& path) {
    // An absolute path keeps later saves and the recent-file list independent of the working
    // directory.
    m_pathName = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (!m_pathName.isEmpty()) {
        m_recentFiles.Add(m_pathName);
        updateRecentMenu();
    }
    refreshCaption();
}

bool MainFrame::SaveModified() {
    // The result says whether the caller may go on and discard the document. "Yes" counts only if
    // the save succeeds, so a failed save or a cancelled file dialog stops the caller as "Cancel"
    // does.
    if (!m_document.IsModified())
        return true;
    switch (m_prompts.askSave(tr("Save changes to %1?").arg(documentTitle()))) {
    case QMessageBox::Yes:
        return OnFileSave();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void MainFrame::OnFileNew() {
    if (!SaveModified())
        return;
    m_document.OnNewDocument();
    // Cleared after the document is reinitialised, so changes made while doing so do not count as
    // the user's, and before refreshCaption reads the flag.
    m_document.SetModifiedFlag(false);
    m_pathName.clear();
    refreshCaption();
    m_view->invalidate();
}

// The save prompt comes before the file dialog: the student decides about the open study first.
void MainFrame::OnFileOpen() {
    if (!SaveModified())
        return;
    const QString path = m_prompts.askOpenPath(FileFilter());
    if (!path.isEmpty())
        LoadDocumentFile(path);
}

bool MainFrame::OpenDocumentFile(const QString& path) {
    return SaveModified() && LoadDocumentFile(path);
}

bool MainFrame::LoadDocumentFile(const QString& path) {
    const QString problem = m_document.OnOpenDocument(path);
    // After a failed load the path, the modified flag and the recent files stay as they were,
    // matching the document's own duty to remain unchanged.
    if (!problem.isEmpty()) {
        m_prompts.showError(problem);
        return false;
    }
    // The flag goes first because SetPathName refreshes the caption, which reads it; the other way
    // round the title would keep the modified mark.
    m_document.SetModifiedFlag(false);
    SetPathName(path);
    m_view->invalidate();
    return true;
}

bool MainFrame::OnFileSave() {
    if (m_pathName.isEmpty())
        return OnFileSaveAs();
    return DoSave(m_pathName);
}

bool MainFrame::OnFileSaveAs() {
    const DocumentTemplate& t = m_settings.docTemplate;
    QString suggested = m_pathName;
    if (suggested.isEmpty()) // an untitled document is offered under its title: "Untitled.qlr"
        suggested = t.UntitledName() + t.filterExtension;
    // The dialog may already have added the chosen filter's suffix; the template's extension is
    // added only if the name still has none.
    const QString path =
        FramePrompts::WithDefaultSuffix(m_prompts.askSavePath(suggested, FileFilter()), t.filterExtension);
    // A cancelled dialog counts as not saved, which SaveModified passes on to stop a new, open or
    // close command.
    if (path.isEmpty())
        return false;
    return DoSave(path);
}

bool MainFrame::DoSave(const QString& path) {
    const QString problem = m_document.OnSaveDocument(path);
    // The new path is taken over only after a successful write, so a failed Save As leaves the
    // document under its old name.
    if (!problem.isEmpty()) {
        m_prompts.showError(problem);
        return false;
    }
    m_document.SetModifiedFlag(false);
    SetPathName(path);
    return true;
}

void MainFrame::showFrame() {
    // The fixed rectangle stands in when Qt reports no primary screen.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                          : QRect(0, 0, 1024, 768);
    if (m_settings.style == FrameSettings::Style::FixedFullScreen) {
        setFixedSize(screen.size());
        showFullScreen();
        return;
    }
    if (m_settings.windowRect) {
        // A question asked over the frame before it is shown (a study to recover) made its native
        // window, which Qt would then place by its client, the title bar above the screen; made anew at
        // the first showing, the frame goes where a normal start puts it.
        if (testAttribute(Qt::WA_WState_Created) && !isVisible())
            destroy();
        const QRect r = m_settings.windowRect(screen);
        // The decoration is not known yet, so the client first gets the full size of the
        // rectangle; m_windowRect keeps it for event() to correct.
        FramePlacement::Place(*this, r.topLeft(), r.size());
        m_windowRect = r;
    }
    show();
}

bool MainFrame::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // The margins arrive with no event of their own, so the events after the showing look for them.
    if (m_windowRect && isVisible() && windowHandle() && !windowHandle()->frameMargins().isNull()) {
        // Emptied before Place, whose resize causes further events that come back through this
        // method; the correction therefore runs once. A rectangle of 800x600 with margins of 5
        // left, right and bottom and 30 on top leaves a client of 790x565.
        const QRect area = *std::exchange(m_windowRect, std::nullopt);
        FramePlacement::Place(*this, area.topLeft(),
                              FramePlacement::ClientGeometry(area, windowHandle()->frameMargins()).size());
    }
    return handled;
}

void MainFrame::showEvent(QShowEvent* event) {
    // Commands bound after the constructor's own update become enabled here at the latest.
    updateCommandStates();
    QMainWindow::showEvent(event);
}

void MainFrame::closeEvent(QCloseEvent* event) {
    // The Exit command comes through here too, by close(). The recent files are saved only once
    // the user has agreed to close; otherwise the ignored event keeps the window open.
    if (SaveModified()) {
        m_recentFiles.Save();
        OnDocumentClosed();
        event->accept();
    } else {
        event->ignore();
    }
}

void MainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls() && event->mimeData()->urls().first().isLocalFile())
        event->acceptProposedAction();
}

void MainFrame::dropEvent(QDropEvent* event) {
    if (OnDropFiles(event->mimeData()->urls()))
        event->acceptProposedAction();
}

bool MainFrame::OnDropFiles(const QList<QUrl>& urls) {
    // Only the first URL is looked at, so dropping several files opens one.
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return false;
    // The frame comes forward before a save question or an error message can appear.
    activateWindow();
    OpenDocumentFile(urls.first().toLocalFile());
    refreshCaption();
    // True means that the drop was taken, even if the user then cancelled or the load failed; the
    // prompts have dealt with that.
    return true;
}
