/*
 * Checks the file helpers on Linux. WriteFileSafely must write to every kind of target without
 * changing what kind it is, and it must leave no temporary file. On failure it must give a message
 * naming the cause and keep the old content. ReadWholeFile must read only regular files up to
 * kMaxReadableFileSize, and IsSameFile must follow links. Each test works in its own
 * QTemporaryDir. Cases that need privileges, such as device nodes or mounts, are printed as not
 * checked when the system refuses them.
 */
#include "platform/FileIO.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <future>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace ond;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The kind of file at the path itself (a link stays a link) and behind it.
std::pair<mode_t, mode_t> KindsAt(const std::string& path)
{
    struct stat own {}, behind {};
    // Kinds are S_IFMT bits, or 0 where the path, or for the second value the link target, does
    // not exist.
    const mode_t a = ::lstat(path.c_str(), &own) == 0 ? (own.st_mode & S_IFMT) : 0;
    const mode_t b = ::stat(path.c_str(), &behind) == 0 ? (behind.st_mode & S_IFMT) : 0;
    return {a, b};
}

Bytes ReadBack(const std::string& path)
{
    // Empty on failure, so a comparison with the expected bytes fails as a normal test failure.
    auto bytes = ReadWholeFile(path, nullptr);
    return bytes ? *bytes : Bytes{};
}

// A file system mounted for one test (needs the right to mount), gone with
// the object.
class ScopedMount {
public:
    // Mounted records whether mount succeeded, and the destructor unmounts only in that case.
    ScopedMount(const std::string& at, const char* type, const char* options, const std::string& source = "none",
                unsigned long flags = 0)
        : at_(at)
    {
        mounted_ = ::mount(source.c_str(), at.c_str(), type, flags, options) == 0;
    }
    ~ScopedMount()
    {
        // MNT_DETACH unmounts even while something inside is still in use.
        if (mounted_)
            ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    bool RemountReadOnly()
    {
        // A bind mount ignores MS_RDONLY when it is made, so read-only needs this second remount.
        return ::mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }

private:
    std::string at_;
    bool mounted_ = false;
};

} // namespace

TEST(FileIO, WritesAndReadsBack)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("a.onx").toStdString();
    const Bytes bytes = {1, 2, 3};
    std::string err;
    ASSERT_TRUE(WriteFileSafely(path, bytes, &err)) << err;
    auto back = ReadWholeFile(path, &err);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, bytes);
    // Only the target is in the folder, hidden files included, so no temporary was left.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.onx"});
}

// Every kind of target: what the write does, and the file stays the kind it was.
TEST(FileIO, SafeWriteKeepsEveryKindOfTarget)
{
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    const Bytes bytes = {1, 2, 3};
    // mknod of devices needs privilege; an empty path marks the target as one the system cannot
    // make.
    auto node = [&](const char* name, mode_t kind, dev_t dev) {
        const std::string path = dir + "/" + name;
        return ::mknod(path.c_str(), kind | 0666, dev) == 0 ? path : std::string();
    };

    struct Target {
        const char* name;
        std::function<std::string()> make; // empty path: the system cannot make it
        const char* message;               // nullptr: the write succeeds
        std::function<void(const std::string&)> check = nullptr;
    };
    // Descriptors shared between a target's make and its check.
    int reader = -1;
    int listener = -1;
    const Target targets[] = {
        {"regular file",
         [&] {
             const std::string p = dir + "/old.onx";
             // Created with other content and permissions 0640. The check expects the new bytes
             // and the same permissions.
             EXPECT_TRUE(WriteFileSafely(p, Bytes{9, 9, 9, 9}, nullptr));
             ::chmod(p.c_str(), 0640);
             return p;
         },
         nullptr,
         [&](const std::string& p) {
             EXPECT_EQ(ReadBack(p), bytes);
             struct stat st {};
             ::stat(p.c_str(), &st);
             EXPECT_EQ(st.st_mode & 07777, 0640u) << "permissions kept";
         }},
        {"new path", [&] { return dir + "/new.onx"; }, nullptr,
         [&](const std::string& p) { EXPECT_EQ(ReadBack(p), bytes); }},
        {"character device", [&] { return node("null", S_IFCHR, makedev(1, 3)); }, nullptr},
        {"character device that is full", [&] { return node("full", S_IFCHR, makedev(1, 7)); },
         "Das Ziellaufwerk ist voll."},
        {"block device", [&] { return node("disk", S_IFBLK, makedev(7, 250)); },
         "disk ist keine gewöhnliche Datei."},
        {"FIFO with a reader",
         [&] {
             const std::string p = dir + "/fifo-read";
             if (::mkfifo(p.c_str(), 0666) != 0)
                 return std::string();
             // Opened before the write, non-blocking so this open does not wait for a writer. The
             // check reads the three bytes the write sent through the FIFO.
             reader = ::open(p.c_str(), O_RDONLY | O_NONBLOCK);
             return p;
         },
         nullptr,
         [&](const std::string&) {
             char got[8] = {};
             EXPECT_EQ(::read(reader, got, sizeof got), 3);
             EXPECT_EQ(Bytes(got, got + 3), bytes);
             ::close(reader);
         }},
        {"FIFO nobody reads",
         [&] {
             const std::string p = dir + "/fifo-alone";
             return ::mkfifo(p.c_str(), 0666) == 0 ? p : std::string();
         },
         "fifo-alone wird von keinem Programm gelesen."},
        {"listening socket",
         [&] {
             const std::string p = dir + "/socket";
             // A Unix socket listening at the path. The check accepts the connection the write
             // made and reads its three bytes.
             listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un addr{};
             addr.sun_family = AF_UNIX;
             // A path longer than sun_path cannot be bound.
             if (p.size() >= sizeof addr.sun_path)
                 return std::string();
             std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", p.c_str());
             ::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
             ::listen(listener, 1);
             return p;
         },
         nullptr,
         [&](const std::string&) {
             const int c = ::accept(listener, nullptr, nullptr);
             char got[8] = {};
             EXPECT_EQ(::read(c, got, sizeof got), 3);
             ::close(c);
             ::close(listener);
         }},
        {"directory",
         [&] {
             const std::string p = dir + "/folder";
             ::mkdir(p.c_str(), 0777);
             return p;
         },
         "folder ist ein Ordner, keine Datei."},
        {"link to a device",
         [&] {
             const std::string device = node("null2", S_IFCHR, makedev(1, 3));
             const std::string p = dir + "/to-device";
             // Writing through the link reaches the device, and the link stays a link.
             return !device.empty() && ::symlink(device.c_str(), p.c_str()) == 0 ? p : std::string();
         },
         nullptr},
        {"link to a regular file",
         [&] {
             const std::string file = dir + "/linked.onx";
             const std::string p = dir + "/to-file.onx";
             EXPECT_TRUE(WriteFileSafely(file, Bytes{5}, nullptr));
             // A relative link: the write must land in linked.onx, and to-file.onx stays a link.
             return ::symlink("linked.onx", p.c_str()) == 0 ? p : std::string();
         },
         nullptr,
         [&](const std::string&) { EXPECT_EQ(ReadBack(dir + "/linked.onx"), bytes); }},
    };

    for (const Target& t : targets) {
        SCOPED_TRACE(t.name);
        const std::string path = t.make();
        if (path.empty()) {
            std::printf("not checked (the system cannot make it): %s\n", t.name);
            continue;
        }
        // Taken before the write, so the kinds can be compared after it.
        const auto before = KindsAt(path);
        std::string err;
        const bool ok = WriteFileSafely(path, bytes, &err);
        EXPECT_EQ(ok, t.message == nullptr) << err;
        if (t.message)
            EXPECT_EQ(err, t.message);
        // An existing path keeps its kind, both at the path and behind it. A new path becomes a
        // regular file.
        if (before.first != 0)
            EXPECT_EQ(KindsAt(path), before);
        else
            EXPECT_EQ(KindsAt(path), std::make_pair(mode_t(S_IFREG), mode_t(S_IFREG)));
        if (t.check)
            t.check(path);
    }
    // No temporary file is left anywhere.
    for (const QString& name : QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System))
        EXPECT_FALSE(name.endsWith(".tmp")) << name.toStdString();
}

// The message names the cause. Read-only and full file systems are mounted
// for the test where that is allowed.
TEST(FileIO, FailedWritesSayWhyAndKeepTheOldFile)
{
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    const Bytes old = {7, 7};

    struct Case {
        const char* name;
        std::string path;
        const char* message;
    };
    // A missing folder and a file standing in for one both report not found; /proc takes no new
    // files.
    std::vector<Case> cases = {
        {"folder that does not exist", dir + "/no/such/x.onx", "x.onx wurde nicht gefunden."},
        {"a file in place of the folder", dir + "/plain/x.onx", "x.onx wurde nicht gefunden."},
        {"folder that takes no new files", "/proc/x.onx", "Zugriff auf x.onx wurde verweigert."},
    };
    // plain is a file, so plain/x.onx has no folder.
    ASSERT_TRUE(WriteFileSafely(dir + "/plain", Bytes{1}, nullptr));

    const std::string ro = dir + "/ro", source = dir + "/source";
    ::mkdir(ro.c_str(), 0777);
    ::mkdir(source.c_str(), 0777);
    ASSERT_TRUE(WriteFileSafely(source + "/a.onx", old, nullptr));
    // A bind of source at ro, made read-only below. It holds a.onx with the old bytes.
    ScopedMount readOnly(ro, nullptr, nullptr, source, MS_BIND);
    if (readOnly.Mounted() && readOnly.RemountReadOnly()) {
        cases.push_back({"read-only file system, existing file", ro + "/a.onx", "Zugriff auf a.onx wurde verweigert."});
        cases.push_back({"read-only file system, new file", ro + "/b.onx", "Zugriff auf b.onx wurde verweigert."});
    } else {
        std::printf("not checked: a read-only mount (no right to mount)\n");
    }

    const std::string full = dir + "/full";
    ::mkdir(full.c_str(), 0777);
    // A 16 KiB tmpfs holding a.onx, so the 256 KiB write below cannot fit.
    ScopedMount small(full, "tmpfs", "size=16k");
    if (small.Mounted()) {
        EXPECT_TRUE(WriteFileSafely(full + "/a.onx", old, nullptr));
        cases.push_back({"full disk", full + "/a.onx", "Das Ziellaufwerk ist voll."});
    } else {
        std::printf("not checked: a full disk (no right to mount)\n");
    }

    const Bytes large(256 * 1024, 0x42);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string err;
        EXPECT_FALSE(WriteFileSafely(c.path, large, &err));
        EXPECT_EQ(err, c.message);
        // Where the target exists, its old bytes and a folder holding only that file show that the
        // failed write left no trace.
        if (QFile::exists(QString::fromStdString(c.path))) {
            EXPECT_EQ(ReadBack(c.path), old);
            const QDir folder = QFileInfo(QString::fromStdString(c.path)).dir();
            EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary left";
        }
    }
}

TEST(FileIO, FailedWriteInAFolderWithoutWritePermission)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("a.onx").toStdString();
    const Bytes old = {7, 7};
    ASSERT_TRUE(WriteFileSafely(path, old, nullptr));
    // Read and execute only: the file can be opened, but nothing can be created in the folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    std::string err;
    const bool ok = WriteFileSafely(path, Bytes{1}, &err);
    // Write permission comes back before any check, so the folder can still be removed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // With rights that bypass folder permissions the write succeeds, and there is nothing to
    // check.
    if (ok)
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_EQ(err, "Zugriff auf a.onx wurde verweigert.");
    EXPECT_EQ(ReadBack(path), old);
}

// Only regular files are read, and never more than the cap plus one byte.
TEST(FileIO, ReadingRefusesWhatIsNoFileAndWhatIsTooLarge)
{
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    const std::string fifo = dir + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const std::string large = dir + "/large.onx", capped = dir + "/capped.onx";
    ASSERT_TRUE(WriteFileSafely(large, Bytes{}, nullptr));
    // One byte over the cap.
    ASSERT_TRUE(QFile::resize(QString::fromStdString(large), kMaxReadableFileSize + 1));
    ASSERT_TRUE(WriteFileSafely(capped, Bytes{}, nullptr));
    // Exactly the cap, which must be read whole.
    ASSERT_TRUE(QFile::resize(QString::fromStdString(capped), kMaxReadableFileSize));

    // The folder message names the folder's last path component.
    const std::string folderMessage = (QFileInfo(tmp.path()).fileName() + " ist ein Ordner, keine Datei.").toStdString();
    struct Case {
        std::string path;
        const char* message;  // nullptr: read
        std::size_t size = 0; // of what is read; 0: anything but nothing
    } cases[] = {
        {"/dev/zero", "zero ist keine gewöhnliche Datei."},
        {fifo, "fifo ist keine gewöhnliche Datei."},
        {dir, folderMessage.c_str()},
        {large, "Unerwartetes Dateiformat."},
        {dir + "/missing.onx", "missing.onx wurde nicht gefunden."},
        {capped, nullptr, static_cast<std::size_t>(kMaxReadableFileSize)},
        // Its size says 0, yet it has content.
        {"/proc/self/status", nullptr},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string err;
        // Reads on another thread, so a read stuck on /dev/zero or the FIFO is reported after 20
        // seconds.
        auto reading = std::async(std::launch::async, [&] { return ReadWholeFile(c.path, &err); });
        if (reading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << "reading hangs";
            // Give the FIFO a writer so the reading thread ends.
            ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
        }
        // get waits for the read; for a stuck FIFO read, the writer opened above lets it end.
        const auto bytes = reading.get();
        if (c.message) {
            EXPECT_FALSE(bytes);
            EXPECT_EQ(err, c.message);
        } else {
            ASSERT_TRUE(bytes) << err;
            // Size 0 in a case only asks for some content, as for /proc/self/status.
            if (c.size)
                EXPECT_EQ(bytes->size(), c.size);
            else
                EXPECT_FALSE(bytes->empty());
        }
    }
}

TEST(FileIO, SameFileFollowsLinks)
{
    QTemporaryDir dir;
    const std::string a = dir.filePath("a.onx").toStdString(), b = dir.filePath("b.onx").toStdString();
    ASSERT_TRUE(WriteFileSafely(a, Bytes{1}, nullptr));
    ASSERT_EQ(::symlink(a.c_str(), b.c_str()), 0);
    // A symlink and a path with ./ name the same file, and a missing file matches nothing.
    EXPECT_TRUE(IsSameFile(a, b));
    EXPECT_TRUE(IsSameFile(a, dir.path().toStdString() + "/./a.onx"));
    EXPECT_FALSE(IsSameFile(a, dir.filePath("c.onx").toStdString()));
}
