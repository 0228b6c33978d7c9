/*
 * Reads and writes the global options in one group of the user's settings. On load each value is
 * checked against its range, and any failing value falls back to its own default.
 */
#include "app/COptionsStore.h"

#include <QSettings>

#include <cmath>

namespace ond {

namespace {

const QString kGroup = QStringLiteral("Globale Optionen");

QSettings Settings() { return QSettings(QStringLiteral("Ondarium"), QStringLiteral("Ondarium")); }

// Falls back when the key is missing, not an integer or outside [min, max]; e.g. a stored
// nGonCorners of 2 gives the default, since the minimum is 3.
int ReadInt(const QSettings& s, const QString& key, int fallback, int min, int max)
{
    bool ok = false;
    const int v = s.value(key).toInt(&ok);
    return ok && v >= min && v <= max ? v : fallback;
}

float ReadFloat(const QSettings& s, const QString& key, float fallback, float min, float max)
{
    bool ok = false;
    const float v = s.value(key).toFloat(&ok);
    // Non-finite values fall back as well, alongside missing, unparsable and out-of-range ones.
    return ok && std::isfinite(v) && v >= min && v <= max ? v : fallback;
}

} // namespace

AppOptions COptionsStore::Load()
{
    QSettings s = Settings();
    s.beginGroup(kGroup);
    // d holds the defaults that each field falls back to independently of the others.
    const AppOptions d;
    AppOptions o;
    o.excitersPerLine = ReadInt(s, QStringLiteral("excitersPerLine"), d.excitersPerLine, 2, 100);
    o.nGonCorners = ReadInt(s, QStringLiteral("nGonCorners"), d.nGonCorners, 3, 50);
    o.snapToGrid = ReadInt(s, QStringLiteral("snapToGrid"), d.snapToGrid, 0, 1);
    o.maxFrameRate = ReadFloat(s, QStringLiteral("maxFrameRate"), d.maxFrameRate, 1.0f, 200.0f);
    o.gridSpacing = ReadFloat(s, QStringLiteral("gridSpacing"), d.gridSpacing, 0.001f, 1000.0f);
    return o;
}

void COptionsStore::Save(const AppOptions& o)
{
    QSettings s = Settings();
    s.beginGroup(kGroup);
    s.setValue(QStringLiteral("excitersPerLine"), o.excitersPerLine);
    s.setValue(QStringLiteral("nGonCorners"), o.nGonCorners);
    // Written as 0 or 1, matching the only range Load accepts for this key.
    s.setValue(QStringLiteral("snapToGrid"), o.snapToGrid != 0 ? 1 : 0);
    s.setValue(QStringLiteral("maxFrameRate"), o.maxFrameRate);
    s.setValue(QStringLiteral("gridSpacing"), o.gridSpacing);
}

} // namespace ond
