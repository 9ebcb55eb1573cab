#pragma once

#include "CommandResources.h"
#include "CommandTable.h"
#include "DocumentTemplate.h"

#include <QIcon>
#include <QMainWindow>
#include <QMessageBox>

#include <functional>
#include <map>
#include <optional>

class CanvasView;
class Document;
class GuideDialog;
class QAction;
class QMenu;
class QToolBar;
class QUrl;
class RecentFileList;
class UndoHistory;

// How a program's main frame looks.
struct FrameSettings {
    enum class Style {
        Normal,         // resizable; placed by windowRect when given
        FixedFullScreen // covers the whole screen, not resizable
    };
    DocumentTemplate docTemplate;
    std::vector<MenuPopup> menu;
    std::vector<Accelerator> accelerators;
    std::optional<ToolbarLayout> toolbar;
    Style style = Style::Normal;
    // The window rectangle for a screen rectangle; empty: the platform decides.
    std::function<QRect(const QRect& screen)> windowRect;
    QIcon icon;
    // False: the caption is the window title alone, without the document's name.
    bool titleShowsDocument = true;
    // The guide's HTML resource and its window title; empty: no guide command.
    QString guideResource;
    QString guideTitle;
};

// What the frame asks the student; tests replace these so that nothing blocks.
struct FramePrompts {
    // "Save changes to %1?": QMessageBox::Yes, No or Cancel.
    std::function<QMessageBox::StandardButton(const QString& text)> askSave;
    // A file to open, or empty to give up.
    std::function<QString(const QString& filter)> askOpenPath;
    // A file to save to (suggested name given), or empty to give up.
    std::function<QString(const QString& suggested, const QString& filter)> askSavePath;
    std::function<void(const QString& text)> showError;

    // A chosen save path with SUFFIX (".pdf") added when its name has none; an empty path (given up)
    // stays empty.
    static QString WithDefaultSuffix(const QString& path, const QString& suffix);
};

// The single-document main frame: the view in the middle, the menu bar, the accelerators and the
// toolbar built from command tables, the file commands with the save prompt, the recent-file list,
// dropping files onto the window and the caption "TITLE - PROGRAM" with the modified mark.
class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    MainFrame(FrameSettings settings, Document& document, CanvasView* view, RecentFileList& recentFiles,
              QWidget* parent = nullptr);

    CommandTable& commands() { return m_commands; }
    FramePrompts& prompts() { return m_prompts; }
    CanvasView* view() const { return m_view; }
    QToolBar* toolBar() const { return m_toolBar; }
    const FrameSettings& settings() const { return m_settings; }

    // Runs a command as the menu, an accelerator or the toolbar would.
    bool ExecuteCommand(int id);
    // The menu or toolbar action of a command, the menu's first (nullptr if there is none); the recent
    // entries excluded.
    QAction* actionFor(int id) const;
    // A menu item's text with its shortcut after a tab, as the menu shows it: "&New\tCtrl+N".
    static QString ShownText(const QAction* action);
    // Gives a menu item the template's TEXT "&New\tCtrl+N" as its own text "&New" and shortcut Ctrl+N,
    // so that a screen reader says the name and the shortcut apart; the menu shows the same text. A
    // shortcut part the key sequence would write otherwise ("Alt+&X") stays in the text. The shortcut
    // acts only inside the open menu: the frame's accelerators carry the keys elsewhere.
    static void SetMenuText(QAction* action, const QString& text);
    // The menu text of a command without its mnemonic, the shortcut in brackets: "Удалить точку (Del)".
    QString commandCaption(int id) const;
    // The guide window, made at its first showing (nullptr before).
    GuideDialog* guide() const { return m_guide; }
    // Shows the guide beside the frame (modeless), or raises it.
    void ShowGuide();
    // The menu's popups as built.
    QList<QMenu*> popups() const { return m_popups; }

    // File commands. Open and New ask to save a modified document first, Open before its file dialog.
    void OnFileNew();
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    // Opens a file (after the save prompt); a failure is shown and leaves the document as it was.
    bool OpenDocumentFile(const QString& path);
    // Files dropped onto the window: the first local file is opened like Open.
    bool OnDropFiles(const QList<QUrl>& urls);
    // The save prompt while the document is modified: false when the student cancels.
    bool SaveModified();

    QString documentTitle() const;
    QString pathName() const { return m_pathName; }
    // Names the document without loading it (a study brought back under its old name).
    void SetPathName(const QString& path);
    void refreshCaption();
    // A note written after the caption (" — exact model"); empty for none.
    void SetCaptionNote(const QString& note);
    // The check item `id` that switches between the course's model and the exact one: checked for the
    // exact model, the caption's note (`exactNote`) then shown, and the choice kept for the next start.
    void ShowModelSwitch(int id, bool exact, const QString& exactNote);
    // The model that the last start chose; the course's at first.
    static bool SavedExactModel();
    static constexpr const char* kExactModelKey = "View/ExactModel";
    void updateRecentMenu();
    // Greys the actions of commands without a handler or not enabled now; call after binding commands.
    void updateCommandStates();
    // Shows the frame in its style and rectangle.
    void showFrame();
    // Undo and Redo run the document's history: greyed when there is no step, named after the step they
    // would undo or redo ("Отменить: Удалить точку"), and the caption's modified mark follows.
    void FollowHistory(UndoHistory& history);
    // The status bar says each message to a screen reader as it is shown: the bar is named by its
    // message (a name change is announced), by "Status" while it shows none.
    void AnnounceStatusMessages();

signals:
    // The caption was written anew: the document's name or modified state may have changed (also in a
    // program whose caption does not show them).
    void captionRefreshed();

protected:
    // Whether a command with a handler can run now; true unless a program says otherwise.
    virtual bool IsCommandEnabled(int id) const;
    // After the document has ended normally (the close was not cancelled).
    virtual void OnDocumentClosed() {}
    // After Undo (undone) or Redo of the step of that name: a program with a status bar says so there.
    virtual void OnHistoryStep(bool /*undone*/, const QString& /*step*/) {}
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The window manager reports its decoration after the frame is shown: the frame placed by its
    // window rectangle then gets its client inside that rectangle, as the decoration allows.
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BindStandardCommands();
    void BuildMenu();
    void BuildAccelerators();
    void BuildToolbar();
    void UpdateUndoTexts();
    bool DoSave(const QString& path);
    bool LoadDocumentFile(const QString& path);
    QString FileFilter() const;

    FrameSettings m_settings;
    UndoHistory* m_history = nullptr;
    Document& m_document;
    CanvasView* m_view;
    RecentFileList& m_recentFiles;
    CommandTable m_commands;
    FramePrompts m_prompts;
    QString m_pathName;
    QString m_captionNote;
    std::multimap<int, QAction*> m_actions;
    QList<QMenu*> m_popups;
    QMenu* m_recentMenu = nullptr;
    QAction* m_recentAnchor = nullptr; // the separator after the recent entries
    QList<QAction*> m_recentActions;
    QToolBar* m_toolBar = nullptr;
    GuideDialog* m_guide = nullptr;
    std::optional<QRect> m_windowRect; // placed by it, the decoration not yet known
};
