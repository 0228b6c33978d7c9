#pragma once
// Shared pieces of the application tests: one QApplication for the process,
// settings kept in a private folder, scripted answers to every prompt and a
// view that counts the document's hints.

#include <QString>
#include <QStringList>

#include <atomic>
#include <deque>

#include "app/CUserPrompts.h"
#include "platform/Document.h"

#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join(QStringLiteral(", ")).toStdString() << '}'; }

namespace ond::test {

// Creates the QApplication on first use and points the user settings at a
// fresh temporary folder.
void EnsureApplication();
// A temporary folder that lives until the end of the test program.
QString TempDir();

// Answers prompts from a script; records what was asked and shown.
class ScriptedPrompts : public CUserPrompts {
public:
    ScriptedPrompts() { previous_ = Install(this); }
    ~ScriptedPrompts() override { Install(previous_); }

    Answer AskYesNoCancel(QWidget*, const QString& text) override;
    void ShowMessage(QWidget*, const QString& text) override { messages.append(text); }
    QString GetOpenFileName(QWidget*, const QString&, const QString&) override { return openName; }
    QString GetSaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return saveName; }
    QString GetExportFileName(QWidget*, const QString&, const QString&, const QString&, const QString&,
                              const QStringList&, int* choice) override
    {
        if (choice)
            *choice = exportChoice;
        return exportName;
    }

    std::deque<Answer> answers; // an empty script answers Cancel
    QStringList questions;
    QStringList messages;
    QString openName;
    QString saveName;
    QString exportName;
    int exportChoice = 0;

private:
    CUserPrompts* previous_ = nullptr;
};

// Counts HintAddExciters broadcasts (any thread).
class HintCounter : public View {
public:
    explicit HintCounter(Document& doc) : doc_(doc) { doc_.AddView(this); }
    ~HintCounter() override { doc_.RemoveView(this); }
    void OnUpdate(View*, int hint, void*) override
    {
        if (hint == 1)
            ++addExciters;
    }
    std::atomic<int> addExciters{0};

private:
    Document& doc_;
};

} // namespace ond::test
