/*
 * Keeps the interface language: a fixed list of codes with German as the fallback, the choice kept
 * in the user settings, and the language applied in this process. Apply loads the built-in
 * translation before it touches the one already installed, so a failed load leaves both the
 * installed translator and the recorded code as they were. German installs no translator because
 * the source texts are German.
 */
#include "platform/Language.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

namespace ond {

namespace {

const QString kGerman = QStringLiteral("de");

// Shared by both programs, whatever names the application object carries.
QSettings UserSettings() { return QSettings(QStringLiteral("Ondarium"), QStringLiteral("Ondarium")); }

// Starts as German, so Current reports German until an Apply succeeds.
QString& CurrentCode()
{
    static QString code = kGerman;
    return code;
}

// Owned by the application object, so it goes when the application goes.
QPointer<QTranslator>& Installed()
{
    static QPointer<QTranslator> translator;
    return translator;
}

} // namespace

QStringList Language::Codes() { return {kGerman, QStringLiteral("en")}; }

bool Language::IsKnown(const QString& code) { return Codes().contains(code); }

QString Language::NativeName(const QString& code)
{
    if (code == QLatin1String("en"))
        return QStringLiteral("English");
    return QStringLiteral("Deutsch");
}

QString Language::Stored()
{
    const QString code = UserSettings().value(QLatin1String(kSettingsKey)).toString();
    // A missing entry or a code no longer offered is not in Codes, so it falls back to German.
    return IsKnown(code) ? code : kGerman;
}

void Language::Store(const QString& code)
{
    if (!IsKnown(code))
        return;
    QSettings settings = UserSettings();
    settings.setValue(QLatin1String(kSettingsKey), code);
    // Writes the entry at once instead of when the settings object is destroyed.
    settings.sync();
}

bool Language::Apply(const QString& code)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || !IsKnown(code))
        return false;
    QTranslator* translator = nullptr;
    if (code != kGerman) {
        translator = new QTranslator(app);
        if (!translator->load(QStringLiteral(":/ondarium/i18n/ondarium_%1.qm").arg(code))) {
            delete translator;
            return false;
        }
    }
    // QPointer reads null once the translator has gone with the application, so only a live
    // translator is removed and deleted.
    if (Installed()) {
        QCoreApplication::removeTranslator(Installed());
        delete Installed().data();
    }
    if (translator)
        QCoreApplication::installTranslator(translator);
    Installed() = translator;
    CurrentCode() = code;
    return true;
}

QString Language::Current() { return CurrentCode(); }

} // namespace ond
