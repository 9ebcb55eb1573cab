/*
 * Shows a resource page in a text browser above a Close button, whose rejected signal ends the
 * dialog.
 */
#include "GuideDialog.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

GuideDialog::GuideDialog(const QString& resource, const QString& title, QWidget* parent)
    : QDialog(parent), m_browser(new QTextBrowser(this)) {
    setWindowTitle(title);
    m_browser->setOpenLinks(true);
    // The resource path must begin with a colon: ":/a.html" becomes "qrc:/a.html".
    m_browser->setSource(QUrl(QStringLiteral("qrc") + resource));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
    resize(720, 640);
}
