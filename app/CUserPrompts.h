#pragma once
// Every question and message the program puts to the user goes through here,
// so tests can answer them without a modal loop. The default shows Qt's
// message boxes and file dialogs, their buttons in the language of the user
// interface.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

namespace ond {

class CUserPrompts {
    Q_DECLARE_TR_FUNCTIONS(CUserPrompts)
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~CUserPrompts() = default;
    // "Ja", "Nein", "Abbrechen".
    virtual Answer AskYesNoCancel(QWidget* parent, const QString& text);
    // An error or notice with an "OK" button.
    virtual void ShowMessage(QWidget* parent, const QString& text);
    // Empty string when cancelled.
    virtual QString GetOpenFileName(QWidget* parent, const QString& title, const QString& filter);
    virtual QString GetSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& suggestion);
    // A save dialog for exports: `suffix` is added to names without one; with
    // `choices`, the dialog also offers them under `choiceLabel` (*choice is
    // preset and receives the one taken).
    virtual QString GetExportFileName(QWidget* parent, const QString& title, const QString& filter,
                                      const QString& suffix, const QString& choiceLabel, const QStringList& choices,
                                      int* choice);

    // The prompts in use; Install(nullptr) restores the default. Returns the previous one.
    static CUserPrompts& Get();
    static CUserPrompts* Install(CUserPrompts* prompts);
};

} // namespace ond
