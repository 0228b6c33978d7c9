#include "platform/FileIO.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace ond {

namespace {

// The last component of the path, as the messages name a file.
std::string NameOf(const std::string& path)
{
    std::string name = std::filesystem::path(path).filename().string();
    return name.empty() ? path : name;
}

// The message in the language of the user interface.
std::string Tr(const char* text) { return QCoreApplication::translate("FileIO", text).toStdString(); }

std::string With(const char* text, const std::string& path)
{
    std::string s = Tr(text);
    const auto at = s.find("%1");
    if (at != std::string::npos)
        s.replace(at, 2, NameOf(path));
    return s;
}

const char* const kNotFound = QT_TRANSLATE_NOOP("FileIO", "%1 wurde nicht gefunden.");
const char* const kDenied = QT_TRANSLATE_NOOP("FileIO", "Zugriff auf %1 wurde verweigert.");
const char* const kDiskFull = QT_TRANSLATE_NOOP("FileIO", "Das Ziellaufwerk ist voll.");
const char* const kFolder = QT_TRANSLATE_NOOP("FileIO", "%1 ist ein Ordner, keine Datei.");
const char* const kNotAFile = QT_TRANSLATE_NOOP("FileIO", "%1 ist keine gewöhnliche Datei.");
const char* const kNoReader = QT_TRANSLATE_NOOP("FileIO", "%1 wird von keinem Programm gelesen.");
const char* const kTooLarge = QT_TRANSLATE_NOOP("FileIO", "Unerwartetes Dateiformat.");
const char* const kUnexpected = QT_TRANSLATE_NOOP("FileIO", "Beim Zugriff auf %1 ist ein unerwarteter Fehler aufgetreten.");

std::string MessageFor(int err, const std::string& path)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return With(kNotFound, path);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return With(kDenied, path);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Tr(kDiskFull);
    case EISDIR:
        return With(kFolder, path);
    case EPIPE:
    case ECONNREFUSED:
        return With(kNoReader, path);
    default:
        return With(kUnexpected, path);
    }
}

bool Fail(std::string* error, std::string message)
{
    if (error)
        *error = std::move(message);
    return false;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports close's own error (some file systems report a
    // failed write only here).
    int Close()
    {
        const int r = ::close(fd_);
        fd_ = -1;
        return r;
    }

private:
    int fd_;
};

// Writing to a pipe or socket whose reader has gone raises SIGPIPE, which
// would end the program. While the guard lives the signal is blocked on this
// thread (it is sent to the writing thread), and one that arrived is taken
// back before unblocking, so the write just fails with EPIPE.
class SigPipeGuard {
public:
    SigPipeGuard()
    {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
    }
    ~SigPipeGuard()
    {
        if (!wasPending_) {
            const timespec zero{0, 0};
            while (sigtimedwait(&pipe_, nullptr, &zero) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }

private:
    sigset_t pipe_;
    sigset_t old_;
    bool wasPending_ = false;
};

// Writes everything; 0 or the errno of the failure.
int WriteAll(int fd, std::span<const std::uint8_t> bytes)
{
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n > 0) {
            p += n;
            left -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A descriptor someone else made non-blocking: wait until it takes more.
            pollfd pfd{fd, POLLOUT, 0};
            if (::poll(&pfd, 1, -1) < 0 && errno != EINTR)
                return errno;
            continue;
        }
        return n < 0 ? errno : EIO;
    }
    return 0;
}

// The temporary file of the write under way, for a signal handler.
// 0: free, 1: being filled in, 2: holds a name.
std::atomic<int> g_tempState{0};
char g_tempPath[PATH_MAX + 1];

// Holds the slot while a write is under way; the name is set before the file
// is made, so there is no moment at which the file exists unregistered.
class TemporaryRegistration {
public:
    TemporaryRegistration()
    {
        int expected = 0;
        owner_ = g_tempState.compare_exchange_strong(expected, 1);
    }
    ~TemporaryRegistration()
    {
        if (owner_)
            g_tempState.store(0);
    }
    TemporaryRegistration(const TemporaryRegistration&) = delete;
    TemporaryRegistration& operator=(const TemporaryRegistration&) = delete;

    void Name(const std::string& path)
    {
        if (!owner_)
            return;
        g_tempState.store(1);
        if (path.size() > PATH_MAX)
            return;
        std::memcpy(g_tempPath, path.c_str(), path.size() + 1);
        g_tempState.store(2);
    }

private:
    bool owner_ = false;
};

std::string TemporaryName(const std::string& target)
{
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path p(target);
    std::string dir = p.parent_path().string();
    if (dir.empty())
        dir = ".";
    // Leave room for the suffix within the 255 bytes of a file name.
    const std::string name = p.filename().string().substr(0, 200);
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%x%x%x.tmp", static_cast<unsigned>(getpid()),
                  counter.fetch_add(1), static_cast<unsigned>(ticks) & 0xFFFFF);
    return dir + "/." + name + suffix;
}

// The temporary file cannot be made: a missing folder is "not found", but a
// folder that exists and takes no new files (such as /proc) refuses access.
std::string CreateMessage(int err, const std::string& target)
{
    if (err == ENOENT) {
        std::string dir = std::filesystem::path(target).parent_path().string();
        struct stat st {};
        if (::stat(dir.empty() ? "." : dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return With(kDenied, target);
    }
    return MessageFor(err, target);
}

// Temporary file, written and synced, renamed over the target. `existing` is
// the target's status if it exists (its permissions and owner are kept).
bool ReplaceRegularFile(const std::string& target, const struct stat* existing, const std::string& shownPath,
                        std::span<const std::uint8_t> bytes, std::string* error)
{
    TemporaryRegistration registration;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = TemporaryName(target);
        registration.Name(temp);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                    existing ? (existing->st_mode & 07777) : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return Fail(error, CreateMessage(errno, shownPath));
    Descriptor file(fd);
    auto abandon = [&](int err) {
        if (file.get() >= 0)
            file.Close();
        ::unlink(temp.c_str());
        return Fail(error, MessageFor(err, shownPath));
    };
    if (existing) {
        if (existing->st_uid != ::geteuid() || existing->st_gid != ::getegid())
            (void)::fchown(fd, existing->st_uid, existing->st_gid);
        (void)::fchmod(fd, existing->st_mode & 07777);
    }
    if (const int err = WriteAll(fd, bytes))
        return abandon(err);
    // A full disk may show only now (delayed allocation, network file systems).
    if (::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return abandon(errno);
    if (file.Close() != 0 && errno != EINTR)
        return abandon(errno);
    if (::rename(temp.c_str(), target.c_str()) != 0)
        return abandon(errno);
    return true;
}

// A Unix socket someone listens on: connect and send.
bool WriteToSocket(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path)
        return Fail(error, MessageFor(ENAMETOOLONG, path));
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    for (int type : {SOCK_STREAM, SOCK_DGRAM}) {
        Descriptor s(::socket(AF_UNIX, type | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (s.get() < 0)
            return Fail(error, MessageFor(errno, path));
        if (::connect(s.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
            if (errno == EPROTOTYPE)
                continue;
            return Fail(error, MessageFor(errno == EAGAIN ? ECONNREFUSED : errno, path));
        }
        ::fcntl(s.get(), F_SETFL, ::fcntl(s.get(), F_GETFL) & ~O_NONBLOCK);
        SigPipeGuard guard;
        if (const int err = WriteAll(s.get(), bytes))
            return Fail(error, MessageFor(err, path));
        return true;
    }
    return Fail(error, With(kUnexpected, path));
}

// A character device or FIFO: it cannot be replaced, only written to.
bool WriteInPlace(const std::string& path, const struct stat& st, std::span<const std::uint8_t> bytes,
                  std::string* error, FifoWait fifoWait)
{
    // Opening a FIFO nobody reads, or a device that waits for a line, must not hang.
    const bool wait = S_ISFIFO(st.st_mode) && fifoWait == FifoWait::ForReader;
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | (wait ? 0 : O_NONBLOCK)));
    if (fd.get() < 0)
        return Fail(error, errno == ENXIO && S_ISFIFO(st.st_mode) ? With(kNoReader, path) : MessageFor(errno, path));
    struct stat now {};
    if (::fstat(fd.get(), &now) != 0)
        return Fail(error, MessageFor(errno, path));
    // Replaced by something else between the look and the open.
    if ((now.st_mode & S_IFMT) != (st.st_mode & S_IFMT))
        return Fail(error, With(kUnexpected, path));
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    SigPipeGuard guard;
    if (const int err = WriteAll(fd.get(), bytes))
        return Fail(error, MessageFor(err, path));
    if (fd.Close() != 0 && errno != EINTR)
        return Fail(error, MessageFor(errno, path));
    return true;
}

} // namespace

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::string* error)
{
    auto fail = [&](std::string message) -> std::optional<std::vector<std::uint8_t>> {
        Fail(error, std::move(message));
        return std::nullopt;
    };
    // Look before opening: opening a FIFO waits for a writer, and opening a
    // device may have effects of its own.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return fail(MessageFor(errno, path));
    if (S_ISDIR(st.st_mode))
        return fail(With(kFolder, path));
    if (!S_ISREG(st.st_mode))
        return fail(With(kNotAFile, path));
    // Non-blocking in case the path was swapped for a FIFO since the look.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0)
        return fail(MessageFor(errno, path));
    if (::fstat(fd.get(), &st) != 0)
        return fail(MessageFor(errno, path));
    if (!S_ISREG(st.st_mode))
        return fail(With(kNotAFile, path));
    if (st.st_size > kMaxReadableFileSize)
        return fail(Tr(kTooLarge));

    // The size is only a hint (a file may grow while it is read): the cap
    // plus one byte is the most that is ever read.
    std::vector<std::uint8_t> data(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t got = 0;
    for (;;) {
        if (got == data.size()) {
            if (data.size() > static_cast<std::size_t>(kMaxReadableFileSize))
                return fail(Tr(kTooLarge));
            data.resize(std::min<std::size_t>(data.size() * 2 + 4096, kMaxReadableFileSize + 1));
        }
        const ssize_t n = ::read(fd.get(), data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(MessageFor(errno, path));
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    if (got > static_cast<std::size_t>(kMaxReadableFileSize))
        return fail(Tr(kTooLarge));
    data.resize(got);
    return data;
}

bool WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error,
                     FifoWait fifoWait)
{
    if (path.empty())
        return Fail(error, MessageFor(ENOENT, path));
    if (path.back() == '/')
        return Fail(error, With(kFolder, std::filesystem::path(path).parent_path().string()));

    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT)
            return Fail(error, MessageFor(errno, path));
        // A new file (a dangling link is replaced by it).
        return ReplaceRegularFile(path, nullptr, path, bytes, error);
    }
    if (S_ISDIR(st.st_mode))
        return Fail(error, With(kFolder, path));
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))
        return WriteInPlace(path, st, bytes, error, fifoWait);
    if (S_ISSOCK(st.st_mode))
        return WriteToSocket(path, bytes, error);
    if (!S_ISREG(st.st_mode))
        return Fail(error, With(kNotAFile, path)); // a block device: far too easy to destroy a disk

    // A link to a regular file: replace the file it points to and keep the link.
    std::string target = path;
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::error_code ec;
        const std::filesystem::path resolved = std::filesystem::canonical(path, ec);
        if (ec)
            return Fail(error, MessageFor(ec.value(), path));
        target = resolved.string();
    }
    // Replacing would succeed in a writable folder; the file itself must allow it.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return Fail(error, MessageFor(errno, path));
    return ReplaceRegularFile(target, &st, path, bytes, error);
}

bool WriteAllTo(int fd, std::span<const std::uint8_t> bytes, const std::string& name, std::string* error)
{
    SigPipeGuard guard;
    if (const int err = WriteAll(fd, bytes))
        return Fail(error, MessageFor(err, name));
    return true;
}

bool IsSameFile(const std::string& a, const std::string& b)
{
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

void RemoveUnfinishedTemporaryFile() noexcept
{
    if (g_tempState.load() == 2)
        ::unlink(g_tempPath);
}

} // namespace ond
