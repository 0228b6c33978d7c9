/*
 * Keeps a size-capped list of file paths, newest first, and mirrors it into the settings as
 * File1..FileN on every change.
 */
#include "app/CRecentFileList.h"

#include <QFileInfo>
#include <QSettings>

namespace ond {

namespace {
const QString kGroup = QStringLiteral("Recent File List");

QSettings Settings() { return QSettings(QStringLiteral("Ondarium"), QStringLiteral("Ondarium")); }

QString Canonical(const QString& path)
{
    QFileInfo info(path);
    // Existing files get their absolute path, so a relative and an absolute name for them match;
    // missing files keep the path as given.
    return info.exists() ? info.absoluteFilePath() : path;
}
} // namespace

CRecentFileList::CRecentFileList(int size) : size_(size) {}

void CRecentFileList::Add(const QString& path)
{
    const QString entry = Canonical(path);
    entries_.removeAll(entry);
    entries_.prepend(entry);
    // Example: with size 4 and four entries, adding a fifth new path drops the oldest.
    while (entries_.size() > size_)
        entries_.removeLast();
    WriteList();
}

void CRecentFileList::Remove(const QString& path)
{
    // Both forms are removed because an entry holds the raw path whenever the file was missing at
    // the time it was added.
    if (entries_.removeAll(Canonical(path)) + entries_.removeAll(path) > 0)
        WriteList();
}

void CRecentFileList::ReadList()
{
    QSettings s = Settings();
    s.beginGroup(kGroup);
    entries_.clear();
    for (int i = 1; i <= size_; ++i) {
        const QString v = s.value(QStringLiteral("File%1").arg(i)).toString();
        // Empty and duplicate values are skipped, so gaps in File1..FileN close up.
        if (!v.isEmpty() && !entries_.contains(v))
            entries_.append(v);
    }
}

void CRecentFileList::WriteList() const
{
    QSettings s = Settings();
    s.beginGroup(kGroup);
    for (int i = 1; i <= size_; ++i) {
        const QString key = QStringLiteral("File%1").arg(i);
        if (i <= entries_.size())
            s.setValue(key, entries_[i - 1]);
        else
            s.remove(key);
    }
}

} // namespace ond
