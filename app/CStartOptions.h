#pragma once
// The desktop program's command line:
//   ondarium [--lang de|en] [SCENE.onx]
//   ondarium --help | --version
// QApplication takes out Qt's own options (-platform, -style, ...) first;
// --help and --version are answered before, without a window, so that they
// work without a display.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

namespace ond {

class CStartOptions {
    Q_DECLARE_TR_FUNCTIONS(CStartOptions)
public:
    enum class Action { Run, Help, Version, Error };

    // `arguments` without the program's name. --help and --version win
    // wherever they stand.
    static CStartOptions Parse(const QStringList& arguments);

    // --help, --version or a bad command line: prints the answer or the
    // complaint with the usage (in the language --lang or the settings
    // choose) and gives the exit status (0, or 2 for a bad command line).
    // Nothing otherwise; no application object may exist yet.
    static std::optional<int> AnswerWithoutWindow(int& argc, char** argv);

    // Makes the language of this run current: --lang, else the stored choice.
    void ApplyLanguage() const;

    static QString HelpText();
    static QString VersionText();

    Action action = Action::Run;
    QString language;  // empty: the stored choice
    QStringList files; // scenes to open; the program opens the first

    // What was wrong (Action::Error), in the language current when asked.
    QString Problem() const;

private:
    const char* problemText_ = nullptr;
    QStringList problemArgs_;
};

} // namespace ond
