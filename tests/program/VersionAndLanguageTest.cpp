// Both programs as their users start them from a shell: the version, the help,
// and the language chosen by --lang or kept in the user's settings. Each run
// gets a settings folder of its own; no display is needed.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

#include <string>
#include <unistd.h>

namespace ond {
namespace {

// The folder of this test program, where the programs are built too.
QString BinDir()
{
    // readlink writes no terminator, so one byte stays free for the one set below.
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    // A failed readlink (−1) or an empty result gives an empty folder.
    if (n <= 0)
        return {};
    buffer[n] = '\0';
    return QFileInfo(QString::fromLocal8Bit(buffer)).absolutePath();
}

// status stays −1 when the program is not built or did not exit normally, so a status check fails
// in both cases.
struct Output {
    int status = -1;
    std::string out;
    std::string err;
};

class VersionAndLanguage : public ::testing::Test {
protected:
    // Every test gets its own empty settings folder; if it cannot be made, the test stops before
    // any program runs.
    void SetUp() override { ASSERT_TRUE(config.isValid()); }

    // Starts the named program from this test's folder and collects its exit status and both
    // output streams. The settings folder, the offscreen platform and a fixed locale are forced
    // into the child's environment, so only --lang and what StoreLanguage wrote can choose the
    // language.
    Output Run(const QString& program, const QStringList& args)
    {
        const QString path = BinDir() + QLatin1Char('/') + program;
        if (!QFileInfo(path).isExecutable()) {
            ADD_FAILURE() << path.toStdString() << " is not built";
            return {};
        }
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        p.setProcessEnvironment(env);
        p.start(path, args);
        // Taking longer than 60 s counts as a failure, but the streams are still read and
        // compared.
        EXPECT_TRUE(p.waitForFinished(60000));
        Output o;
        // A crash gives −1 in place of an exit code.
        o.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        o.out = p.readAllStandardOutput().toStdString();
        o.err = p.readAllStandardError().toStdString();
        return o;
    }

    // What "Globale Optionen..." keeps.
    void StoreLanguage(const QString& code)
    {
        // The INI file lies in the folder that Run passes as XDG_CONFIG_HOME. The value is written
        // out at the latest when settings leaves scope, which is before the next Run.
        QSettings settings(config.path() + QStringLiteral("/Ondarium/Ondarium.conf"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Sprache"), code);
    }

    QTemporaryDir config;
};

TEST_F(VersionAndLanguage, BothProgramsTellTheProjectVersion)
{
    for (const char* option : {"--version", "-v"}) {
        const Output o = Run(QStringLiteral("ondarium"), {QString::fromLatin1(option)});
        EXPECT_EQ(o.status, 0) << option;
        // ONDARIUM_VERSION is joined to the literals at compile time, so the whole output is one
        // line with the program's name and version.
        EXPECT_EQ(o.out, "ondarium " ONDARIUM_VERSION "\n") << option;
    }
    const Output r = Run(QStringLiteral("ondarium-render"), {QStringLiteral("--version")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "ondarium-render " ONDARIUM_VERSION "\n");
}

TEST_F(VersionAndLanguage, HelpFollowsLangThenTheStoredChoice)
{
    struct Case {
        const char* stored; // nullptr: nothing stored
        QStringList args;
        const char* firstWord;
    };
    // The three cases with nothing stored come first, because a stored value stays in the folder
    // for all later cases of this test. Each row with a stored value writes over the previous one.
    const Case cases[] = {
        {nullptr, {QStringLiteral("--help")}, "Aufruf:"},
        {nullptr, {QStringLiteral("-h"), QStringLiteral("--lang"), QStringLiteral("en")}, "Usage:"},
        {nullptr, {QStringLiteral("--lang=en"), QStringLiteral("--help")}, "Usage:"},
        {"en", {QStringLiteral("--help")}, "Usage:"},
        {"en", {QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("--help")}, "Aufruf:"},
        {"xx", {QStringLiteral("--help")}, "Aufruf:"}, // an unknown stored value means German
    };
    for (const Case& c : cases) {
        if (c.stored)
            StoreLanguage(QString::fromLatin1(c.stored));
        const Output o = Run(QStringLiteral("ondarium"), c.args);
        const std::string what = c.args.join(' ').toStdString() + " stored " + (c.stored ? c.stored : "-");
        EXPECT_EQ(o.status, 0) << what;
        // rfind at position 0 can only match at the start, so this checks that the help begins
        // with the word.
        EXPECT_EQ(o.out.rfind(c.firstWord, 0), 0u) << what << ": " << o.out;
        EXPECT_NE(o.out.find("--lang"), std::string::npos) << what;
    }
}

TEST_F(VersionAndLanguage, BadCommandLinesEndWithStatusTwoInTheChosenLanguage)
{
    // With nothing stored and an unknown --lang, the message is in German.
    Output o = Run(QStringLiteral("ondarium"), {QStringLiteral("--lang"), QStringLiteral("fr")});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("Unbekannte Sprache: fr"), std::string::npos) << o.err;

    o = Run(QStringLiteral("ondarium"), {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--bogus")});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("Unknown option: --bogus"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("Usage: ondarium"), std::string::npos) << o.err;

    o = Run(QStringLiteral("ondarium-render"), {QStringLiteral("--lang"), QStringLiteral("fr")});
    EXPECT_EQ(o.status, 2);
    o = Run(QStringLiteral("ondarium-render"), {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--version")});
    EXPECT_EQ(o.status, 0);
    o = Run(QStringLiteral("ondarium-render"), {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--bogus")});
    EXPECT_EQ(o.status, 2);
    // The error line and the renderer's usage line must both stand at the very start of the error
    // output, in this order.
    EXPECT_EQ(o.err.rfind("Unknown option: --bogus\nUsage: ondarium-render [OPTIONS]", 0), 0u) << o.err;

    // The renderer takes the stored choice too.
    StoreLanguage(QStringLiteral("en"));
    // A scene file with no output option ends with status 2. The English text shows that the
    // renderer read the stored choice.
    o = Run(QStringLiteral("ondarium-render"), {QStringLiteral("scene.onx")});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err.rfind("Nothing to write: -o, --phasors or --save is missing.\n", 0), 0u) << o.err;
}

} // namespace
} // namespace ond
