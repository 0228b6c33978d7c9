// The language of the user interface: chosen under "Globale Optionen...",
// kept in the settings, taken at the next start or from --lang for one run;
// and the English texts of the windows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QXmlStreamReader>

#include <functional>

#include "AppTestSupport.h"
#include "app/CHelpWindow.h"
#include "app/CMainFrame.h"
#include "app/COndariumApp.h"
#include "app/CStartOptions.h"
#include "app/dialogs/COptionen.h"
#include "model/COndariumDoc.h"
#include "platform/Language.h"
#include "views/PhasorDiagramPainter.h"
#include "views/View2DWidget.h"

namespace ond {
namespace {

class LanguageTest : public ::testing::Test {
protected:
    // The language is set to German both stored and running before each test. Tests that store or
    // apply English therefore cannot leak into the next test through the real QSettings entry.
    void SetUp() override
    {
        test::EnsureApplication();
        Language::Store(QStringLiteral("de"));
        Language::Apply(QStringLiteral("de"));
    }
    // TearDown restores both the stored choice and the running language, because tests change each
    // of them separately.
    void TearDown() override
    {
        Language::Store(QStringLiteral("de"));
        Language::Apply(QStringLiteral("de"));
    }

    // Finds the language box by object name and returns null if the dialog has none, which is why
    // the first test asserts on it before use.
    static QComboBox* LanguageBox(QWidget& dlg) { return dlg.findChild<QComboBox*>(QStringLiteral("c1030")); }
};

// The choice is kept at once and used by the next start, not by the running
// program; --lang overrides it for one run.
TEST_F(LanguageTest, TheChoiceInTheOptionsTakesEffectAtTheNextStart)
{
    {
        // The dialog lives in its own scope, so it is gone before the stored value is read back
        // below.
        COptionen dlg(AppOptions{}, nullptr);
        ASSERT_NE(LanguageBox(dlg), nullptr);
        // SetUp stored and applied German, so the box starts on "Deutsch".
        EXPECT_EQ(LanguageBox(dlg)->currentText(), QStringLiteral("Deutsch"));
        auto* note = dlg.findChild<QLabel*>(QStringLiteral("languageNote"));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text(), QStringLiteral("Eine andere Sprache gilt ab dem nächsten Start des Programms."));
        LanguageBox(dlg)->setCurrentText(QStringLiteral("English"));
        // OK writes the choice at once: the settings key "Sprache" now holds "en", not the shown
        // name "English".
        dlg.OkButton()->click();
    }
    EXPECT_EQ(QSettings(QStringLiteral("Ondarium"), QStringLiteral("Ondarium")).value(QStringLiteral("Sprache")),
              QStringLiteral("en"));
    // The running language stays German, and a dialog built now still carries the German title.
    EXPECT_EQ(Language::Current(), QStringLiteral("de"));
    EXPECT_EQ(COptionen(AppOptions{}, nullptr).windowTitle(), QStringLiteral("Globale Optionen"));

    // The next start.
    CStartOptions::Parse({}).ApplyLanguage();
    // An empty command line, as at a plain start, takes the stored "en".
    EXPECT_EQ(Language::Current(), QStringLiteral("en"));
    {
        COptionen dlg(AppOptions{}, nullptr);
        EXPECT_EQ(LanguageBox(dlg)->currentText(), QStringLiteral("English"));
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Global Options"));
    }
    // One run in German, the choice unchanged.
    CStartOptions::Parse({QStringLiteral("--lang"), QStringLiteral("de")}).ApplyLanguage();
    // --lang switches the running language, while the next line shows the stored choice left at
    // "en".
    EXPECT_EQ(Language::Current(), QStringLiteral("de"));
    EXPECT_EQ(Language::Stored(), QStringLiteral("en"));

    // A refused field keeps the old choice.
    Language::Store(QStringLiteral("de"));
    {
        // The prompts object collects message texts, so the refusal can be counted instead of
        // shown.
        test::ScriptedPrompts prompts;
        COptionen dlg(AppOptions{}, nullptr);
        LanguageBox(dlg)->setCurrentText(QStringLiteral("English"));
        // "2" lies outside this field's range (3 to 50, as the English message in the next test
        // says). OK is therefore refused with one message, and the language choice is not stored
        // either.
        dlg.findChild<QWidget*>(QStringLiteral("c1008"))->setProperty("text", QStringLiteral("2"));
        dlg.OkButton()->click();
        EXPECT_EQ(prompts.messages.size(), 1);
    }
    EXPECT_EQ(Language::Stored(), QStringLiteral("de"));
}

TEST_F(LanguageTest, TheOptionsDialogInEnglish)
{
    // Apply returns true only for a known language; here it switches new windows to English at
    // once.
    ASSERT_TRUE(Language::Apply(QStringLiteral("en")));
    COptionen dlg(AppOptions{}, nullptr);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Global Options"));
    EXPECT_EQ(dlg.OkButton()->text(), QStringLiteral("OK"));
    EXPECT_EQ(dlg.CancelButton()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(dlg.ApplyButton()->text(), QStringLiteral("Apply"));
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("languageNote"))->text(),
              QStringLiteral("A different language takes effect the next time the program starts."));
    // All label texts are gathered first, so the check does not depend on which label holds which
    // text.
    QStringList labels;
    for (QLabel* label : dlg.findChildren<QLabel*>())
        labels.append(label->text());
    for (const char* text : {"Number of sources on a line:", "Number of corners:", "Maximum frame rate:", "Language:"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    {
        // A refused field says why in English.
        test::ScriptedPrompts prompts;
        COptionen refusing(AppOptions{}, nullptr);
        refusing.findChild<QWidget*>(QStringLiteral("c1008"))->setProperty("text", QStringLiteral("2"));
        refusing.OkButton()->click();
        EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Enter a whole number between 3 and 50.")});
    }

    // Back in German for the rest of the run.
    ASSERT_TRUE(Language::Apply(QStringLiteral("de")));
    // Applying German again changes newly built dialogs back without a restart.
    EXPECT_EQ(COptionen(AppOptions{}, nullptr).CancelButton()->text(), QStringLiteral("Abbrechen"));
}

// Messages from below the windows and the readouts speak English too, with
// decimal points.
TEST_F(LanguageTest, MessagesAndReadoutsInEnglish)
{
    ASSERT_TRUE(Language::Apply(QStringLiteral("en")));
    std::string error;
    // A missing file gives null, and the error names only the file, not the whole temporary path.
    EXPECT_EQ(COndariumDoc::LoadFile((test::TempDir() + QStringLiteral("/missing.onx")).toStdString(), &error), nullptr);
    EXPECT_EQ(error, "missing.onx was not found.");

    // The expected texts show two decimals with a point for the coordinates, where German would
    // use a comma.
    FieldReadout r;
    r.point = {1.25f, -0.5f};
    r.pixelsPerUnit = 50.0f;
    r.hasField = true;
    r.amplitude = 1.5f;
    r.intensity = 2.25f;
    r.momentary = -0.75f;
    r.displayMode = DisplayIntensity;
    // Intensity mode shows intensity and amplitude; the momentary value is left out.
    EXPECT_EQ(View2DWidget::ReadoutText(r), QStringLiteral("x: 1.25  y: -0.50    Intensity: 2.25  Amplitude: 1.5"));
    // State mode shows the momentary value as "Displacement" and adds a phase.
    r.displayMode = DisplayState;
    EXPECT_EQ(View2DWidget::ReadoutText(r),
              QStringLiteral("x: 1.25  y: -0.50    Displacement: -0.75  Amplitude: 1.5  Phase: 0.0°"));
    // For the phasor (0, -1.5): |A| = 1.5; the angle is atan2(-1.5, 0) = -90°, shown as 270°;
    // intensity is 1.5² = 2.25.
    EXPECT_EQ(PhasorDiagramPainter::Caption({0.0f, -1.5f}), "|A| = 1.500   Phase = 270.0°   Intensity |A|² = 2.250");
}

TEST_F(LanguageTest, TheQuickGuideFollowsTheLanguage)
{
    // The guide text is fixed when the window is built, so one built before the switch is German
    // and one built after is English.
    EXPECT_TRUE(CHelpWindow().PlainText().startsWith(QStringLiteral("Ondarium – Kurzanleitung")));
    ASSERT_TRUE(Language::Apply(QStringLiteral("en")));
    CHelpWindow guide;
    EXPECT_EQ(guide.windowTitle(), QStringLiteral("Quick Guide"));
    EXPECT_TRUE(guide.PlainText().startsWith(QStringLiteral("Ondarium – Quick Guide"))) << guide.PlainText().left(80).toStdString();
}

TEST_F(LanguageTest, UnknownLanguagesAreRefused)
{
    // "fr" is refused, and the running language stays German.
    EXPECT_FALSE(Language::Apply(QStringLiteral("fr")));
    EXPECT_EQ(Language::Current(), QStringLiteral("de"));
    // Even a value written straight into the settings is not passed through: Stored() gives "de"
    // for the unknown "fr". TearDown then overwrites the key.
    QSettings(QStringLiteral("Ondarium"), QStringLiteral("Ondarium")).setValue(QStringLiteral("Sprache"), QStringLiteral("fr"));
    EXPECT_EQ(Language::Stored(), QStringLiteral("de"));
}

// A scene saved in English is byte for byte the scene saved in German.
TEST_F(LanguageTest, SceneFilesDoNotDependOnTheLanguage)
{
    // EXPECT rather than ASSERT is used inside the lambda, since gtest's ASSERT only works in
    // functions returning void. The lambda loads the same sample scene under the given language,
    // saves it to a file named after that language, and returns the bytes.
    auto saved = [](const QString& language) {
        EXPECT_TRUE(Language::Apply(language));
        std::string error;
        auto doc = COndariumDoc::LoadFile(ONDARIUM_TEST_DATA "/all-kinds.onx", &error);
        EXPECT_NE(doc, nullptr) << error;
        const std::string path = (test::TempDir() + QStringLiteral("/saved-") + language + QStringLiteral(".onx")).toStdString();
        // "doc &&" keeps a failed load from being dereferenced; the failure is reported instead.
        EXPECT_TRUE(doc && doc->SaveFile(path, &error)) << error;
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray german = saved(QStringLiteral("de"));
    // Without this check, two empty reads would compare equal and pass.
    EXPECT_FALSE(german.isEmpty());
    EXPECT_EQ(saved(QStringLiteral("en")), german);
}

TEST(StartOptions, CommandLines)
{
    using A = CStartOptions::Action;
    struct Case {
        QStringList args;
        A action;
        const char* language;
        QStringList files;
    };
    // --lang needs a known value; after "--" even a dash-led name is a file. An unknown option is
    // an error unless a help request follows. -h wins after -v, and --version wins over a file.
    const Case cases[] = {
        {{}, A::Run, "", {}},
        {{"scene.onx"}, A::Run, "", {"scene.onx"}},
        {{"--lang", "en", "scene.onx"}, A::Run, "en", {"scene.onx"}},
        {{"--lang=de"}, A::Run, "de", {}},
        {{"--", "--odd.onx"}, A::Run, "", {"--odd.onx"}},
        {{"--lang"}, A::Error, "", {}},
        {{"--lang", "fr"}, A::Error, "", {}},
        {{"--bogus", "scene.onx"}, A::Error, "", {}},
        {{"--bogus", "--help"}, A::Help, "", {}},
        {{"-v", "-h"}, A::Help, "", {}},
        {{"scene.onx", "--version"}, A::Version, "", {}},
    };
    for (const Case& c : cases) {
        const CStartOptions o = CStartOptions::Parse(c.args);
        const std::string what = c.args.join(' ').toStdString();
        EXPECT_EQ(o.action, c.action) << what;
        // Language and files are only checked for Run; for other actions they are not specified.
        if (c.action == A::Run) {
            EXPECT_EQ(o.language, QString::fromLatin1(c.language)) << what;
            EXPECT_EQ(o.files, c.files) << what;
        }
        // Problem() must be empty exactly when the action is not Error.
        EXPECT_EQ(o.Problem().isEmpty(), c.action != A::Error) << what;
    }
}

// A menu entry's text as shown, without the mnemonic and the key.
QString MenuText(QString text) { return text.remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0); }

// The German source texts and their translations, read from the .ts file:
// the texts whose translation is the same word are allowed to stay.
QSet<QString> SameInBothLanguages()
{
    // Each translation is compared with the nearest source read before it, relying on the .ts
    // order of source then translation in every message. The source is stored through MenuText so
    // it matches the entries from MenuTexts, e.g. "&OK" is stored as "OK".
    QSet<QString> same;
    QFile file(QStringLiteral(ONDARIUM_TEST_DATA "/../../resources/translations/ondarium_en.ts"));
    // EXPECT, not ASSERT, because the function returns a value.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.readElementText() == source)
            same.insert(MenuText(source));
    }
    return same;
}

// The walk goes depth-first through titles and nested entries, skipping separators, so two runs
// list the same entries in the same order. std::function is used because the lambda calls itself.
QStringList MenuTexts(QMenuBar* bar)
{
    QStringList texts;
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            texts.append(MenuText(a->text()));
            if (a->menu())
                walk(a->menu());
        }
    };
    for (QAction* a : bar->actions()) {
        texts.append(MenuText(a->text()));
        if (a->menu())
            walk(a->menu());
    }
    return texts;
}

// Every menu entry of the main window reads differently in English, unless the
// translation keeps the word.
TEST_F(LanguageTest, TheMainWindowMenusInEnglishKeepNoGermanText)
{
    // The German texts come from a first app, closed with its document marked unmodified before
    // the English one is built.
    QStringList german;
    {
        COndariumApp app;
        ASSERT_TRUE(app.InitInstance({}));
        german = MenuTexts(app.MainFrame()->menuBar());
        app.Document()->SetModified(false);
    }
    ASSERT_TRUE(Language::Apply(QStringLiteral("en")));
    COndariumApp app;
    ASSERT_TRUE(app.InitInstance({}));
    const QStringList english = MenuTexts(app.MainFrame()->menuBar());
    // Equal sizes let the index-by-index comparison pair the same entries.
    ASSERT_EQ(english.size(), german.size());
    const QSet<QString> same = SameInBothLanguages();
    QStringList untranslated;
    // An entry counts as untranslated when it reads the same in both languages, is not empty, and
    // the .ts file does not translate it to the same word.
    for (qsizetype i = 0; i < english.size(); ++i)
        if (english[i] == german[i] && !german[i].isEmpty() && !same.contains(german[i]))
            untranslated.append(german[i]);
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(QStringLiteral(", ")).toStdString();
    app.Document()->SetModified(false);
}

} // namespace
} // namespace ond
