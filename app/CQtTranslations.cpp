/*
 * Installs Qt's German qtbase translation at most once per process, remembering success in a
 * function-local static.
 */
#include "app/CQtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ond {

bool CQtTranslations::InstallGerman(QCoreApplication& application)
{
    static QTranslator* installed = nullptr;
    if (installed)
        return true;
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A failed load is discarded and not remembered, so a later call tries again.
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

} // namespace ond
