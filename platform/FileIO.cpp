#include "platform/FileIO.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ond {

namespace {

std::string Message(QFileDevice::FileError err, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    switch (err) {
    case QFileDevice::ResizeError:
    case QFileDevice::WriteError:
        return "Das Ziellaufwerk ist voll.";
    case QFileDevice::PermissionsError:
        return QString("Zugriff auf %1 wurde verweigert.").arg(name).toStdString();
    case QFileDevice::OpenError:
        if (!QFileInfo(path).exists())
            return QString("%1 wurde nicht gefunden.").arg(name).toStdString();
        return QString("Zugriff auf %1 wurde verweigert.").arg(name).toStdString();
    default:
        return QString("Beim Zugriff auf %1 ist ein unerwarteter Fehler aufgetreten.").arg(name).toStdString();
    }
}

} // namespace

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::string* error)
{
    const QString qpath = QString::fromStdString(path);
    QFile file(qpath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = Message(file.error(), qpath);
        return std::nullopt;
    }
    if (file.size() > kMaxReadableFileSize) {
        if (error)
            *error = "Unerwartetes Dateiformat.";
        return std::nullopt;
    }
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = Message(QFileDevice::ReadError, qpath);
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

bool WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error)
{
    const QString qpath = QString::fromStdString(path);
    QSaveFile file(qpath);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = Message(file.error(), qpath);
        return false;
    }
    const qint64 n = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), n) != n) {
        if (error)
            *error = Message(file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error(), qpath);
        file.cancelWriting();
        return false;
    }
    // The data may still sit in the file's buffer: a write error that only
    // shows when it is flushed (disk full) would otherwise go unnoticed by
    // commit() and the truncated file would replace the old one.
    if (!file.flush()) {
        if (error)
            *error = Message(file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error(), qpath);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = Message(file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error(), qpath);
        return false;
    }
    return true;
}

} // namespace ond
