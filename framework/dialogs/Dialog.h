#pragma once

#include "DialogTemplate.h"

#include <QDialog>
#include <QImage>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

class Canvas;
class DataExchange;
class DialogClientArea;
class QScrollArea;
class QButtonGroup;
class QLineEdit;

// A modal dialog built from a template: every control at its converted position, in template order
// (the tab order). Subclasses are plain data holders that exchange members with their controls in
// DoDataExchange. OK (identifier 1) reads and validates the controls and closes with IDOK; Cancel
// (identifier 2), Escape and the close button close with IDCANCEL.
class Dialog : public QDialog {
    Q_OBJECT
public:
    // Runs an opened dialog instead of a blocking event loop (tests); see ScopedModalRunner.
    using ModalRunner = std::function<void(Dialog&)>;
    // Asked after a successful exchange on OK: an empty text accepts, any other text is shown and
    // keeps the dialog open.
    using AcceptCheck = std::function<QString()>;

    struct Control {
        const ControlTemplate* item;
        QWidget* widget;
    };

    explicit Dialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
    ~Dialog() override;

    // Initialises the dialog, shows it modally and returns IDOK or IDCANCEL when it ends.
    int DoModal();
    // Initialises (OnInitDialog) and shows the dialog without waiting for it to end.
    void Open();
    // Initialises without showing.
    void Initialize();
    void EndDialog(int result);
    bool IsEnded() const { return m_ended; }
    int Result() const { return m_result; }

    // Save (true): controls to members, with validation; false: members to controls.
    bool UpdateData(bool saveAndValidate = true);
    void SetAcceptCheck(AcceptCheck check) { m_acceptCheck = std::move(check); }

    const DialogTemplate& Template() const { return m_template; }
    // The units the dialog is laid out in now (DialogLayout), and the template's own (factor 1).
    const DialogUnits& Units() const { return m_units; }
    const DialogUnits& BaseUnits() const { return m_baseUnits; }
    const std::vector<Control>& Controls() const { return m_controls; }
    QWidget* GetDlgItem(int id) const;
    template <class Widget> Widget* Item(int id) const { return qobject_cast<Widget*>(GetDlgItem(id)); }

    QString GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const QString& text);
    bool IsDlgButtonChecked(int id) const;
    // Checks or clears one radio button (clearing leaves its group without a selection).
    void CheckDlgButton(int id, bool checked);
    // Selects button id among first..last and clears the others.
    void CheckRadioButton(int firstId, int lastId, int id);
    // Trackbar range and position, set without a scroll notification.
    void SetTrackbarRange(int id, int minimum, int maximum);
    void SetTrackbarPos(int id, int position);
    int TrackbarPos(int id) const;
    // Focus to the control; an edit's text is selected.
    void GotoDlgCtrl(int id);
    // Does what a click on the button does (OK, Cancel or a bound command).
    void ClickButton(int id);

    // Immediate drawing on the client area through a canvas over the client layer: it stays until the
    // next Invalidate, which clears the layer and runs OnPaint. Showing the dialog invalidates it.
    void PaintClient(const std::function<void(Canvas&)>& draw);
    void Invalidate();
    const QImage& ClientLayer() const { return m_clientLayer; }

    static ModalRunner SetModalRunner(ModalRunner runner);

    // Pixels an edit has for its text: its width less frame and margins.
    static int EditTextRoom(const QLineEdit* edit);
    // A text the edit id will show during this opening (a later question, a verdict): the layout gives
    // it room from the start, so that the dialog keeps its size while it is open. Cleared on opening.
    void ReserveText(int id, const QString& text);
    QStringList ReservedTexts(int id) const;
    // The part of a client area of that size that OnPaint covers with a picture; none by default.
    virtual QRect PictureArea(QSize clientSize) const;
    // The client area the controls lie in: the dialog itself, or, when the dialog laid out is larger
    // than its screen's room, a larger area scrolled inside the dialog (the dialog then takes the room).
    QSize ClientSize() const;
    bool Scrolls() const { return m_scroll != nullptr; }

protected:
    virtual void DoDataExchange(DataExchange* pDX);
    // Base: fills the controls from the members; returns true to put the focus on the first control.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // A trackbar moved by the student (not by SetTrackbarPos).
    virtual void OnHScroll(int id);
    // Paints on a cleared client layer when the dialog is invalidated.
    virtual void OnPaint(Canvas& canvas);
    // Binds a push button to a handler (the dialog's message map).
    void BindCommand(int id, std::function<void()> handler);

    void accept() override;
    void reject() override;
    void showEvent(QShowEvent* event) override;
    // A modal dialog is never minimised: the frame it blocks would be left without it. Window managers
    // that keep a minimise button on every dialog (openbox draws one whatever the hints say) get the
    // dialog shown again at once.
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* MakeControl(const ControlTemplate& item);
    // A text of the template in the language of the program (see DialogTemplate::context).
    QString TemplateText(const char* text) const;
    // Each control's accessible name from its label and group (ControlNames).
    void NameControls();
    void Prepare();
    // Lays the dialog out again for the texts it shows now (DialogLayout), never narrower than it is.
    void Relayout();
    void PlaceControls();
    // Pixels a dialog may take on its screen, its window frame aside.
    QSize AvailableSize() const;
    // The dialog at the client size, or scrolling it within the room of its screen.
    void SizeToScreen(QSize client);
    void MoveControlsIntoScrolledArea();
    QWidget* ClientWidget();
    void FocusFirstControl();
    QButtonGroup* RadioGroupOf(int id) const;
    static void KeepOneTabStop(QButtonGroup& group);
    // Device pixels of the client layer: the dialog at the screen's device pixel ratio.
    QSize ClientLayerSize() const;
    void ClearClientLayer();

    const DialogTemplate m_template;
    const DialogUnits m_baseUnits;
    DialogUnits m_units;
    std::map<int, QStringList> m_reservedTexts;
    std::vector<Control> m_controls;
    std::map<int, QWidget*> m_byId;
    std::map<int, std::function<void()>> m_commands;
    std::vector<QButtonGroup*> m_radioGroups;
    AcceptCheck m_acceptCheck;
    QImage m_clientLayer;
    QScrollArea* m_scroll = nullptr;
    DialogClientArea* m_client = nullptr;
    bool m_ended = false;
    bool m_focusFirst = true;
    int m_result = IDCANCEL;
};

using CDialog = Dialog;

// While it lives, DoModal opens the dialog, calls the runner and returns the result it ended with
// (IDCANCEL if the runner left it open) instead of waiting in an event loop.
class ScopedModalRunner {
public:
    explicit ScopedModalRunner(Dialog::ModalRunner runner);
    ~ScopedModalRunner();
    ScopedModalRunner(const ScopedModalRunner&) = delete;
    ScopedModalRunner& operator=(const ScopedModalRunner&) = delete;

private:
    Dialog::ModalRunner m_previous;
};
