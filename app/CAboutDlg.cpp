/*
 * Builds the modal about box: the application icon beside the version label in one row, and below
 * it an OK button pushed to the right by a stretch; clicking OK accepts the dialog.
 */
#include "app/CAboutDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/CToolbarIcons.h"

namespace ond {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Info über Ondarium"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(CToolbarIcons::ApplicationIcon().pixmap(32, 32));
    // The version text comes from the ONDARIUM_VERSION macro, and the stretch factor 1 gives the
    // label the row's spare width.
    auto* text = new QLabel(tr("Ondarium Version %1 beta").arg(QStringLiteral(ONDARIUM_VERSION)), this);
    text->setObjectName(QStringLiteral("version"));
    row->addWidget(icon);
    row->addWidget(text, 1);
    layout->addLayout(row);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace ond
