/*
 * Default prompts: each question builds a modal QMessageBox or QFileDialog, runs it with exec and
 * turns the clicked button or chosen file into a plain result. Get and Install swap one
 * process-wide pointer, so a subclass installed by tests answers every call in place of these
 * dialogs.
 */
#include "app/CUserPrompts.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ond {

namespace {

QString BoxTitle() { return QStringLiteral("Ondarium"); }

// The built-in instance. g_current points here until Install hands over another, and Install never
// returns it, so no caller ever owns or deletes it.
CUserPrompts g_default;
CUserPrompts* g_current = &g_default;

} // namespace

CUserPrompts::Answer CUserPrompts::AskYesNoCancel(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, BoxTitle(), text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton(tr("Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(tr("Nein"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    // Enter takes "Ja" and Escape takes "Abbrechen"; the buttons are added with roles rather than
    // as standard buttons so that their texts go through tr.
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    // Any outcome other than the yes or no button, including Escape or closing the box, ends in
    // Cancel.
    if (box.clickedButton() == yes)
        return Answer::Yes;
    if (box.clickedButton() == no)
        return Answer::No;
    return Answer::Cancel;
}

void CUserPrompts::ShowMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, BoxTitle(), text, QMessageBox::NoButton, parent);
    box.setDefaultButton(box.addButton(tr("OK"), QMessageBox::AcceptRole));
    box.exec();
}

QString CUserPrompts::GetOpenFileName(QWidget* parent, const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString CUserPrompts::GetSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                      const QString& suggestion)
{
    // The dialog is built by hand so that a default suffix can be set: a name typed without one
    // gets "onx", and suggestion preselects the file name.
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("onx"));
    dialog.selectFile(suggestion);
    // Both a cancel and an accepted dialog with no selection give an empty string, which callers
    // treat as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

QString CUserPrompts::GetExportFileName(QWidget* parent, const QString& title, const QString& filter,
                                        const QString& suffix, const QString& choiceLabel,
                                        const QStringList& choices, int* choice)
{
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    QComboBox* combo = nullptr;
    if (!choices.isEmpty()) {
        // The platform's own dialog cannot take another field.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // The extra row is added only when the non-native dialog's layout is a grid; otherwise
        // combo stays null and *choice is left as it was.
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
            combo = new QComboBox(&dialog);
            combo->setObjectName(QStringLiteral("choice"));
            combo->addItems(choices);
            // The preset is clamped into the list: with three choices, a *choice of 5 shows index
            // 2 and -1 shows index 0. A null choice starts at the first entry.
            combo->setCurrentIndex(choice ? std::clamp(*choice, 0, static_cast<int>(choices.size()) - 1) : 0);
            // Appended below the dialog's own rows, with the label in column 0 and the combo in
            // column 1.
            const int row = grid->rowCount();
            grid->addWidget(new QLabel(choiceLabel, &dialog), row, 0);
            grid->addWidget(combo, row, 1);
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // *choice is written only on acceptance, so a cancelled dialog keeps the caller's preset.
    if (combo && choice)
        *choice = combo->currentIndex();
    return dialog.selectedFiles().first();
}

CUserPrompts& CUserPrompts::Get() { return *g_current; }

CUserPrompts* CUserPrompts::Install(CUserPrompts* prompts)
{
    CUserPrompts* old = g_current;
    g_current = prompts ? prompts : &g_default;
    // The previous prompts are returned only when they were installed ones, so a test can put them
    // back; when the default was in use, the result is nullptr.
    return old == &g_default ? nullptr : old;
}

} // namespace ond
