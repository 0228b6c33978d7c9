#include "AppTestSupport.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

namespace ond::test {

namespace {
QTemporaryDir* g_dir = nullptr;
}

QString TempDir()
{
    if (!g_dir)
        g_dir = new QTemporaryDir;
    return g_dir->path();
}

void EnsureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, TempDir() + QStringLiteral("/settings"));
    new QApplication(argc, argv);
}

CUserPrompts::Answer ScriptedPrompts::AskYesNoCancel(QWidget*, const QString& text)
{
    questions.append(text);
    if (answers.empty())
        return Answer::Cancel;
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

} // namespace ond::test

// Fontconfig keeps its caches for the life of the process; the first widget
// that lays out text makes them. Not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
