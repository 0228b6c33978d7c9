/*
 * Lists the built-in example scenes as pairs of resource name and menu title. It reads a scene's
 * bytes from the resource system and translates its title, both by position in the list. Both
 * lookups return an empty value for an index outside the list.
 */
#include "app/CExampleScenes.h"

#include <QFile>

namespace ond {

const std::vector<CExampleScenes::Entry>& CExampleScenes::Entries()
{
    // The position in this list is the index Bytes and Title take, and the command catalogue maps
    // index i to command FileExample1+i, so reordering changes which command opens which scene.
    static const std::vector<Entry> entries = {
        {"doppelspalt.onx", QT_TRANSLATE_NOOP("CExampleScenes", "Doppelspalt: zwei Punkterreger")},
        {"gitter.onx", QT_TRANSLATE_NOOP("CExampleScenes", "Gitter aus 8 Punkterregern")},
        {"einzelspalt.onx", QT_TRANSLATE_NOOP("CExampleScenes", "Einzelspalt: dichte Punkterreger-Kette")},
        {"ebene-welle.onx", QT_TRANSLATE_NOOP("CExampleScenes", "Ebene Welle eines Linienerregers")},
        {"ebene-welle-und-punkterreger.onx", QT_TRANSLATE_NOOP("CExampleScenes", "Ebene Welle und Punkterreger")},
        {"stehende-welle.onx", QT_TRANSLATE_NOOP("CExampleScenes", "Stehende Welle zwischen zwei Linienerregern")},
        {"ring.onx", QT_TRANSLATE_NOOP("CExampleScenes", "Ring aus Punkterregern (N-Eck)")},
        {"phasengesteuerte-reihe.onx", QT_TRANSLATE_NOOP("CExampleScenes", "Phasengesteuerte Reihe: schräger Strahl")},
    };
    return entries;
}

std::vector<std::uint8_t> CExampleScenes::Bytes(int index)
{
    if (index < 0 || index >= static_cast<int>(Entries().size()))
        return {};
    // For example, index 0 reads ":/ondarium/examples/doppelspalt.onx".
    QFile file(QStringLiteral(":/ondarium/examples/") + QString::fromUtf8(Entries()[index].resource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    // The bytes are copied out of the QByteArray. An empty resource gives an empty vector, the
    // same as a missing one.
    return {reinterpret_cast<const std::uint8_t*>(data.constData()),
            reinterpret_cast<const std::uint8_t*>(data.constData()) + data.size()};
}

QString CExampleScenes::Title(int index)
{
    if (index < 0 || index >= static_cast<int>(Entries().size()))
        return {};
    // Translated in the CExampleScenes context, which must match the one marked in Entries().
    return tr(Entries()[index].title);
}

} // namespace ond
