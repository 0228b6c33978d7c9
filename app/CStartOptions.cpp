/*
 * Turns the argument list into an action, a language and files to open, and answers help, version
 * and bad command lines on the console. Parse makes two passes: the first finds help or version
 * anywhere, the second reads files and --lang and returns at the first problem. fail records a
 * problem only while the action is still Run, so "--bogus --help" still shows the help.
 */
#include "app/CStartOptions.h"

#include <cstdio>

#include "platform/Language.h"

namespace ond {

CStartOptions CStartOptions::Parse(const QStringList& arguments)
{
    CStartOptions o;
    // Help beats version in either order: "-v -h" and "-h -v" both give Help.
    for (const QString& a : arguments) {
        if (a == QLatin1String("-h") || a == QLatin1String("--help"))
            o.action = Action::Help;
        else if ((a == QLatin1String("-v") || a == QLatin1String("--version")) && o.action != Action::Help)
            o.action = Action::Version;
    }
    // The message is put into words when it is shown, in the language of the run.
    auto fail = [&](const char* problem, const QStringList& args) {
        if (o.action == Action::Run) {
            o.action = Action::Error;
            o.problemText_ = problem;
            o.problemArgs_ = args;
        }
        return o;
    };
    bool optionsEnd = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // A lone "-" and everything after "--" are file names: "-- --lang" opens a file called
        // "--lang".
        if (optionsEnd || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            o.files.append(a);
        } else if (a == QLatin1String("--")) {
            optionsEnd = true;
        } else if (a == QLatin1String("--lang") || a.startsWith(QLatin1String("--lang="))) {
            QString code;
            if (a == QLatin1String("--lang")) {
                if (i + 1 >= arguments.size())
                    return fail(QT_TR_NOOP("Wert fehlt für %1"), {a});
                code = arguments[++i];
            } else {
                // Skips the seven characters of "--lang=": "--lang=en" gives "en", while "--lang="
                // gives an empty code that goes to IsKnown.
                code = a.mid(7);
            }
            if (!Language::IsKnown(code))
                return fail(QT_TR_NOOP("Unbekannte Sprache: %1 (möglich: %2)"),
                            {code, Language::Codes().join(QStringLiteral(", "))});
            o.language = code;
        } else if (a != QLatin1String("-h") && a != QLatin1String("--help") && a != QLatin1String("-v") &&
                   a != QLatin1String("--version")) {
            // Any other dash option is unknown; help and version were read in the first pass and
            // are passed over here.
            return fail(QT_TR_NOOP("Unbekannte Option: %1"), {a});
        }
    }
    return o;
}

std::optional<int> CStartOptions::AnswerWithoutWindow(int& argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CStartOptions o = Parse(arguments);
    // A normal run returns without creating any application object, leaving that to the caller.
    if (o.action != Action::Help && o.action != Action::Version && o.action != Action::Error)
        return std::nullopt;
    // Answered before any window system is touched, so it works without a
    // display.
    QCoreApplication core(argc, argv);
    // Applied before any tr call, so the answer is in the chosen language.
    o.ApplyLanguage();
    if (o.action == Action::Error) {
        std::fprintf(stderr, "%s\n%s", qPrintable(o.Problem()), qPrintable(HelpText()));
        return 2;
    }
    const QString text = o.action == Action::Help ? HelpText() : VersionText();
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return 0;
}

QString CStartOptions::Problem() const
{
    if (!problemText_)
        return {};
    const QString text = tr(problemText_);
    // The unknown-language problem carries two arguments, the others one; value(0) yields an empty
    // string when there is none.
    if (problemArgs_.size() == 2)
        return text.arg(problemArgs_[0], problemArgs_[1]);
    return text.arg(problemArgs_.value(0));
}

void CStartOptions::ApplyLanguage() const { Language::Apply(language.isEmpty() ? Language::Stored() : language); }

QString CStartOptions::HelpText()
{
    return tr("Aufruf: ondarium [--lang de|en] [SZENE.onx]\n"
              "       ondarium --help | --version\n"
              "\n"
              "Öffnet die Szene SZENE.onx, ohne Datei eine neue Szene.\n"
              "\n"
              "  --lang SPRACHE  Sprache der Oberfläche für diesen Aufruf: de (Deutsch) oder en (Englisch);\n"
              "                  ohne die Option gilt die Wahl unter \"Globale Optionen...\"\n"
              "  -h, --help      Zeigt diese Hilfe an.\n"
              "  -v, --version   Zeigt die Version an.\n");
}

QString CStartOptions::VersionText() { return QStringLiteral("ondarium " ONDARIUM_VERSION "\n"); }

} // namespace ond
