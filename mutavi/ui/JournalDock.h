#pragma once

#include <QDockWidget>

#include <functional>

class JournalWindow;
class QMainWindow;

// The journal docked in the main frame beside the bench, so that the student sees the meters, the coil
// and the readings at once while the keyboard stays on the bench. It goes under the bench where the
// bench, which scales with the width alone, leaves room enough, else to its right.
class JournalDock : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int kGap = 6;         // px between the bench's scale and the journal
    static constexpr int kMinHeight = 200; // px: a lower room leaves the journal too low to read
    static constexpr int kMinWidth = 320;  // px of a journal at the right

    struct Place {
        Qt::DockWidgetArea area;
        int size; // height under the bench, width at its right (px)
        bool operator==(const Place&) const = default;
    };
    // Where the journal goes in a central area of that size; benchHeight(width) is the height the bench
    // takes at that width (its scale's bottom edge).
    static Place ChoosePlace(QSize central, const std::function<int(int width)>& benchHeight);

    explicit JournalDock(QMainWindow* frame);

    JournalWindow& pane() const { return *m_pane; }
    // Shows the journal at its place without taking the keyboard from where it is.
    void ShowBeside(QSize central, const std::function<int(int width)>& benchHeight);

private:
    QMainWindow* m_frame;
    JournalWindow* m_pane;
};
