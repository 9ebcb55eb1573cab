#pragma once

#include <QDialog>

class QTextBrowser;

// The program's guide: an HTML page from the resources in a text browser, with a Close button. It is
// modeless, so the student reads it beside the work; Escape and Close hide it.
class GuideDialog : public QDialog {
public:
    GuideDialog(const QString& resource, const QString& title, QWidget* parent = nullptr);

    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};
