#include "app/CExampleScenes.h"

#include <QFile>

namespace ond {

const std::vector<CExampleScenes::Entry>& CExampleScenes::Entries()
{
    static const std::vector<Entry> entries = {
        {"doppelspalt.onx", "Doppelspalt: zwei Punkterreger"},
        {"gitter.onx", "Gitter aus 8 Punkterregern"},
        {"einzelspalt.onx", "Einzelspalt: dichte Punkterreger-Kette"},
        {"ebene-welle.onx", "Ebene Welle eines Linienerregers"},
        {"ebene-welle-und-punkterreger.onx", "Ebene Welle und Punkterreger"},
        {"stehende-welle.onx", "Stehende Welle zwischen zwei Linienerregern"},
        {"ring.onx", "Ring aus Punkterregern (N-Eck)"},
        {"phasengesteuerte-reihe.onx", "Phasengesteuerte Reihe: schräger Strahl"},
    };
    return entries;
}

std::vector<std::uint8_t> CExampleScenes::Bytes(int index)
{
    if (index < 0 || index >= static_cast<int>(Entries().size()))
        return {};
    QFile file(QStringLiteral(":/ondarium/examples/") + QString::fromUtf8(Entries()[index].resource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return {reinterpret_cast<const std::uint8_t*>(data.constData()),
            reinterpret_cast<const std::uint8_t*>(data.constData()) + data.size()};
}

QString CExampleScenes::Title(int index)
{
    if (index < 0 || index >= static_cast<int>(Entries().size()))
        return {};
    return QString::fromUtf8(Entries()[index].title);
}

} // namespace ond
