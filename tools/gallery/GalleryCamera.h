#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Shots of a program's screens as the student sees them: the whole screen (window manager's
// decorations included) saved as FOLDER/PROGRAM-NAME.png once the window manager has placed and painted
// the windows; each shown top-level window is checked to lie inside the screen's available area and by
// ScreenChecks in the interface's language.
class GalleryCamera {
public:
    GalleryCamera(QString folder, QString program, QString language);

    // A gallery program's whole run: the Qt application named appName, --lang and FOLDER from the command
    // line, the program's language applied, then start(), which makes the program's application object
    // and returns what shoots its screens (empty when the program did not start); the problems are
    // written beside the shots. The exit status: 0, 1 when the program or the writing failed, 2 for a
    // usage error.
    using Shooting = std::function<void(GalleryCamera&)>;
    static int Run(int argc, char* argv[], const QString& appName, const std::function<Shooting()>& start);

    // The screen as it is now.
    void Shoot(const QString& name);
    // Runs open(), which shows a modal window (a dialog, a message box, the report window) and returns
    // when it is closed: the window is shot while it is shown, then closed with Escape's result.
    void ShootModal(const QString& name, const std::function<void()>& open);
    // What the checks found, one line each: "NAME: what".
    const QStringList& Problems() const { return m_problems; }
    // Writes the problems to FOLDER/PROGRAM-problems.txt (an empty file when there are none).
    bool WriteProblems() const;

    // Lets the window manager and the program's own timers run for that long.
    static void Settle(int milliseconds);

private:
    void CheckWindows(const QString& name);

    QString m_folder;
    QString m_program;
    QString m_language;
    QStringList m_problems;
};
