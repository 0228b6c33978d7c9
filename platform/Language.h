#pragma once
// The language of the user interface. The source texts are German; English
// comes from a translation built into the program. The user's choice is kept
// in the settings and takes effect when a program starts; `--lang` overrides
// it for one run. Scene files and stored values never depend on it.

#include <QString>
#include <QStringList>

namespace ond {

class Language {
public:
    // The languages offered: "de" (the source texts, the default) and "en".
    static QStringList Codes();
    static bool IsKnown(const QString& code);
    // The language's name in that language ("Deutsch", "English").
    static QString NativeName(const QString& code);

    // The choice kept in the user's settings; "de" when none or unknown.
    static QString Stored();
    static void Store(const QString& code);

    // Makes `code` the language of the running application (a
    // QCoreApplication must exist): installs its translation, or removes the
    // one installed before for German. False for an unknown code or a
    // translation that cannot be loaded; the language is then unchanged.
    static bool Apply(const QString& code);
    // The language last applied ("de" before any).
    static QString Current();

    // The settings entry that keeps the choice.
    static constexpr const char* kSettingsKey = "Sprache";
};

} // namespace ond
