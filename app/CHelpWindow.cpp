/*
 * Shows the quick guide in a non-modal dialog with a close button. The guide is HTML from the
 * program's resources, picked by the user interface language. If the resource cannot be opened, a
 * fixed notice is shown instead.
 */
#include "app/CHelpWindow.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/Language.h"

namespace ond {

CHelpWindow::CHelpWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Kurzanleitung"));
    setObjectName(QStringLiteral("help"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    browser_ = new QTextBrowser(this);
    // Clicked links are not handed to an outside browser.
    browser_->setOpenExternalLinks(false);
    QFile file(ResourcePath());
    if (file.open(QIODevice::ReadOnly))
        browser_->setHtml(QString::fromUtf8(file.readAll()));
    else
        browser_->setPlainText(tr("Die Kurzanleitung fehlt in diesem Programm."));
    layout->addWidget(browser_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(tr("Schließen"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("close"));
    // The close button has the reject role, and the dialog closes on that signal.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    resize(560, 600);
}

QString CHelpWindow::ResourcePath()
{
    // Only the language "en" selects the English guide; every other language gets the German one.
    return Language::Current() == QLatin1String("en") ? QStringLiteral(":/ondarium/quick-guide.html")
                                                      : QStringLiteral(":/ondarium/kurzanleitung.html");
}

// browser_ is always set in the constructor.
QString CHelpWindow::PlainText() const { return browser_->toPlainText(); }

} // namespace ond
