#pragma once
// The most recently used files, newest first, kept in the user's settings
// (application "Ondarium", group "Recent File List", keys File1..FileN).

#include <QString>
#include <QStringList>

namespace ond {

class CRecentFileList {
public:
    explicit CRecentFileList(int size = 4);

    // Puts the file at the top (an entry for the same file moves up), drops
    // what falls off the end and writes the list.
    void Add(const QString& path);
    void Remove(const QString& path);
    const QStringList& Entries() const { return entries_; }
    int Size() const { return size_; }

    void ReadList();
    void WriteList() const;

private:
    int size_;
    QStringList entries_;
};

} // namespace ond
