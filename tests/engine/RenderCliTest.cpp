// The headless renderer as its users run it: a separate process, checked by
// exit status, messages and the files it leaves.

#include "GifFrames.h"
#include "engine/StateAnimation.h"
#include "model/COndariumDoc.h"
#include "model/ErregerNEck.h"
#include "model/ErregerPunkt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace ond {
namespace {

// Finds the renderer beside the running test binary by resolving /proc/self/exe to its directory.
// If readlink fails, the result is an empty string, which SetUp treats as "not built" and skips
// the test.
QString RendererPath()
{
    char buffer[4096];
    // readlink does not terminate the path, so one byte of the buffer is kept free for the
    // terminator written just after.
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0)
        return {};
    buffer[n] = '\0';
    return QFileInfo(QString::fromLocal8Bit(buffer)).absolutePath() + "/ondarium-render";
}

// status stays -1 unless the process exits normally. errors holds stderr as a std::string so
// messages can be searched. output keeps stdout as raw bytes, because a PNG or a scene may be
// written there.
struct RunResult {
    int status = -1;
    std::string errors;
    QByteArray output;
};

// Every test gets a fresh temporary directory as the renderer's working directory, so relative
// arguments such as "scene.onx" resolve inside it and the directory listing can be compared before
// and after a run.
class RenderCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        renderer = RendererPath();
        // A missing renderer skips the test instead of failing it.
        if (!QFileInfo(renderer).isExecutable())
            GTEST_SKIP() << "ondarium-render is not built next to the tests";
        ASSERT_TRUE(dir.isValid());
    }

    // Blocks for up to two minutes. A timeout only records a failure and the output is read
    // anyway, so the caller still gets whatever the process printed.
    RunResult Run(const QStringList& args)
    {
        QProcess p;
        p.setWorkingDirectory(dir.path());
        // The German messages, whatever language the machine's user chose.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The renderer's configuration is redirected into the per-test directory, so the user's
        // own settings cannot reach the run.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        p.setProcessEnvironment(env);
        p.start(renderer, args);
        EXPECT_TRUE(p.waitForFinished(120000));
        RunResult r;
        // A crash or a kill by a signal gives -1, which no expected status uses.
        r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.errors = p.readAllStandardError().toStdString();
        r.output = p.readAllStandardOutput();
        return r;
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // An unreadable or missing file gives an empty array, so a missing file compares equal to an
    // empty one.
    QByteArray Contents(const QString& name) const
    {
        QFile f(Path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The ASSERT inside this void helper only leaves the helper; the calling test goes on.
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A scene with one point exciter of amplitude 1 at `at`.
    QString MakeScene(const QString& name, ScenePoint at, bool damping)
    {
        // Builds the scene through the document model and saves it, so the renderer reads a real
        // scene file.
        COndariumDoc doc;
        doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, at));
        // The flag becomes the document's damping setting, 1 or 0.
        doc.SetDamping(damping ? 1 : 0);
        std::string error;
        // A failed save is only recorded; the path is returned either way and the renderer then
        // reports the missing file.
        EXPECT_TRUE(doc.SaveFile(Path(name).toStdString(), &error)) << error;
        return Path(name);
    }

    // Hidden and system entries are included, so any temporary or leftover file that a failed
    // write might leave also changes the listing.
    QStringList Entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot); }

    QString renderer;
    QTemporaryDir dir;
};

TEST_F(RenderCli, ExitStatusesAndMessages)
{
    Write("bad.onx", "keine Szene");
    // MakeScene returns the full path, and Contents wants a name inside the directory, hence
    // fileName().
    const QByteArray scene = Contents(QFileInfo(MakeScene("scene.onx", {1.0f, 1.0f}, false)).fileName());
    QByteArray foreign = scene;
    foreign[17] = 2; // a later version's file
    Write("later.onx", foreign);
    // A directory named like an output file makes every write to "folder" fail.
    QDir(dir.path()).mkdir("folder");

    // Status 2 is used for bad calls and unreadable scenes, 1 for failed writes and 0 for success.
    // message is a substring that must appear on stderr.
    struct Case {
        QStringList args;
        int status;
        const char* message;
    } cases[] = {
        {{}, 2, "Aufruf"},
        {{"scene.onx"}, 2, "Nichts zu schreiben"},
        {{"--bogus"}, 2, "Aufruf"},
        {{"--size", "0x5", "-o", "x.png"}, 2, "Aufruf"},
        {{"--size", "20000x20000"}, 2, "Aufruf"},
        {{"--size", "40"}, 2, "Aufruf"},
        {{"--mode", "7"}, 2, "Aufruf"},
        {{"--depth", "24"}, 2, "Aufruf"},
        {{"--rect", "1,2,3"}, 2, "Aufruf"},
        {{"--rect", "1,2,1,3"}, 2, "Aufruf"},
        {{"--rect", "3,0,1,2", "-o", "x.png"}, 2, "vertauscht"},
        {{"--rect", "0,2,1,1", "-o", "x.png"}, 2, "vertauscht"},
        {{"--time", "nan"}, 2, "Aufruf"},
        {{"--time"}, 2, "Aufruf"},
        {{"a.onx", "b.onx"}, 2, "Aufruf"},
        {{"-o", "a.png", "-o", "b.png"}, 2, "Option mehrfach angegeben: -o"},
        {{"-o", "-", "--phasors", "-"}, 2, "Standardausgabe"},
        {{"-o", "x.png", "--phasors", "x.png"}, 2, "dieselbe Datei"},
        // The picture would overwrite the scene it is drawn from.
        {{"scene.onx", "-o", "scene.onx"}, 2, "-o scene.onx würde die Szene überschreiben."},
        {{"scene.onx", "--phasors", "./scene.onx"}, 2, "überschreiben"},
        // After "--" nothing is an option.
        {{"--save", "x.onx", "--", "-o"}, 2, "-o wurde nicht gefunden."},
        {{"bad.onx", "-o", "x.png", "--save", "y.onx"}, 2, "Unerwartetes Dateiformat.\nbad.onx"},
        {{"later.onx", "--save", "later.onx"}, 2, "Unerwartetes Dateiformat."},
        {{"missing.onx", "-o", "x.png"}, 2, "missing.onx wurde nicht gefunden."},
        // A failed write: the folder stays a folder, no temporary file is left.
        {{"--size", "40x20", "-o", "folder"}, 1, "folder ist ein Ordner, keine Datei."},
        {{"--size", "40x20", "--phasors", "folder"}, 1, "folder ist ein Ordner"},
        {{"--save", "folder"}, 1, "folder ist ein Ordner"},
        {{"-o", "no/such/dir/x.png", "--size", "40x20"}, 1, "x.png wurde nicht gefunden."},
        // Saving the scene onto itself is fine.
        {{"scene.onx", "--save", "scene.onx"}, 0, ""},
        {{"--gif", "x.gif", "--frames", "7"}, 2, "Aufruf"},
        {{"--gif", "x.gif", "--frames", "129"}, 2, "Aufruf"},
        {{"--size", "40x20", "--gif", "folder"}, 1, "folder ist ein Ordner"},
    };
    // Taken after all fixtures exist. Every case, failing or not, must leave exactly this listing:
    // no outputs and no temporary files.
    const QStringList before = Entries();
    for (const Case& c : cases) {
        const RunResult r = Run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString() << "\n" << r.errors;
        // For the success case the message is "", which find locates at position 0, so only its
        // status and the listing are checked.
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << c.args.join(' ').toStdString() << "\n" << r.errors;
        EXPECT_EQ(Entries(), before) << c.args.join(' ').toStdString();
    }
    // The writes aimed at the folder left it a folder. scene.onx, even after being saved onto
    // itself, and later.onx, which failed to load, still hold their original bytes.
    EXPECT_TRUE(QFileInfo(Path("folder")).isDir());
    EXPECT_EQ(Contents("scene.onx"), scene);
    EXPECT_EQ(Contents("later.onx"), foreign);

    // Help goes to stdout with status 0, unlike the usage errors above, which go to stderr with
    // status 2.
    const RunResult help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.output.startsWith("Aufruf: ondarium-render")) << help.output.toStdString();
    EXPECT_NE(help.output.indexOf("--rect"), -1);
}

TEST_F(RenderCli, OutputsGoToStandardOutputAndIntoDevicesInPlace)
{
    // "-" as the picture target sends the PNG to stdout; it is decoded straight from the captured
    // bytes.
    const RunResult picture = Run({"--size", "40x20", "-o", "-"});
    ASSERT_EQ(picture.status, 0) << picture.errors;
    EXPECT_EQ(QImage::fromData(picture.output, "PNG").size(), QSize(40, 20));
    const RunResult scene = Run({"--save", "-"});
    ASSERT_EQ(scene.status, 0) << scene.errors;
    // The empty scene written to stdout has the same size as the one saved to a file in
    // SavesANewSceneAndRewritesALoadedOneUnchanged.
    EXPECT_EQ(scene.output.size(), 45);
    // Writing to stdout creates nothing in the working directory.
    EXPECT_TRUE(Entries().isEmpty());

    // A device node stays one (made here: never the system's own /dev/null).
    const std::string null = Path("null").toStdString();
    // Making a device node usually needs privileges. Without them the rest of the test is skipped,
    // after the stdout checks above have already run.
    if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "cannot make a device node here";
    // Each output kind is written onto the node in turn. Afterwards the node must still be a
    // character device, not replaced by a regular file.
    for (const QStringList& args : {QStringList{"--size", "40x20", "-o", "null"}, QStringList{"--save", "null"},
                                    QStringList{"--size", "40x20", "--phasors", "null"}}) {
        const RunResult r = Run(args);
        EXPECT_EQ(r.status, 0) << args.join(' ').toStdString() << r.errors;
        struct stat st {};
        ASSERT_EQ(::stat(null.c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode)) << args.join(' ').toStdString();
    }
}

// Whether the process has its own handler for SIGINT yet.
bool CatchesInterrupt(qint64 pid)
{
    // Reads the SigCgt line of /proc/<pid>/status, a hex mask of the signals that have handlers,
    // where signal n is bit n − 1. With SIGINT = 2 this tests bit 1, mask value 0x2. An unreadable
    // file or a missing line gives false.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (SIGINT - 1)) & 1;
    return false;
}

TEST_F(RenderCli, CtrlCStopsALongRenderAndLeavesNothingBehind)
{
    // 20 000 sources over 2 million pixels: far longer than the test waits.
    {
        COndariumDoc doc;
        for (int i = 0; i < 200; ++i)
            doc.AddExciter(std::make_unique<ErregerNEck>(0, 1.0f, 0.0f, ScenePoint{0.01f * i, 0.0f},
                                                         ScenePoint{0.01f * i + 1.0f, 0.0f}, 100));
        std::string error;
        ASSERT_TRUE(doc.SaveFile(Path("heavy.onx").toStdString(), &error)) << error;
    }
    const QStringList before = Entries();
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(renderer, {"heavy.onx", "--size", "2000x1000", "-o", "heavy.png", "--phasors", "heavy.npy"});
    ASSERT_TRUE(p.waitForStarted());
    // Polls for up to 1000 × 10 ms = 10 s. An interrupt sent before the handler exists would take
    // the default action and end the process by signal instead of with an exit code.
    for (int i = 0; i < 1000 && !CatchesInterrupt(p.processId()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(CatchesInterrupt(p.processId()));
    // Let it get into the computation.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(static_cast<pid_t>(p.processId()), SIGINT);
    // Stopping must come well before the computation would have ended.
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    // 130 is 128 + SIGINT, the shell convention for a program ended by Ctrl+C, reached here
    // through a normal exit.
    EXPECT_EQ(p.exitCode(), 130);
    // Neither heavy.png nor heavy.npy, nor any partial or temporary file, remains.
    EXPECT_EQ(Entries(), before);
}

TEST_F(RenderCli, SavesANewSceneAndRewritesALoadedOneUnchanged)
{
    // With no scene argument the renderer saves an empty scene.
    ASSERT_EQ(Run({"--save", "new.onx"}).status, 0);
    EXPECT_EQ(QFileInfo(Path("new.onx")).size(), 45);

    // The second scene comes from the build's test data directory and is skipped below if it is
    // not there.
    const QStringList scenes = {MakeScene("one.onx", {1.0f, 1.0f}, false),
                                QString(ONDARIUM_TEST_DATA) + "/all-kinds.onx"};
    for (const QString& scene : scenes) {
        if (!QFileInfo::exists(scene))
            continue;
        // Rendering on the way changes nothing in the scene.
        ASSERT_EQ(Run({scene, "--size", "40x20", "--time", "2", "-o", "x.png", "--save", "again.onx"}).status, 0);
        // The rewritten scene must match the input byte for byte.
        QFile a(scene), b(Path("again.onx"));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll()) << scene.toStdString();
    }
}

// header holds the NPY header text, data the payload read as floats.
struct Npy {
    std::string header;
    std::vector<float> data;
};

// Accepts only the NPY version 1.0 magic. The header length is a little-endian 16-bit value in
// bytes 8–9, and the payload starts at 10 + length. Any failure returns an empty Npy, so the size
// assertions of the caller fail instead of reading garbage.
Npy ReadNpy(const QString& path)
{
    QFile f(path);
    Npy npy;
    if (!f.open(QIODevice::ReadOnly))
        return npy;
    const QByteArray bytes = f.readAll();
    if (bytes.size() < 10 || std::memcmp(bytes.constData(), "\x93NUMPY\x01\x00", 8) != 0)
        return npy;
    // Low byte first: bytes 0x76, 0x00 give a length of 118, so the data starts at byte 128.
    const int length = static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8);
    npy.header = bytes.mid(10, length).toStdString();
    const QByteArray body = bytes.mid(10 + length);
    // Integer division drops any trailing bytes that do not make a whole float. The bytes are
    // copied as host floats, matching '<f4' on a little-endian machine.
    npy.data.resize(static_cast<std::size_t>(body.size()) / sizeof(float));
    std::memcpy(npy.data.data(), body.constData(), npy.data.size() * sizeof(float));
    return npy;
}

TEST_F(RenderCli, PhasorFileHasTheNumpyLayoutWithTheTopRowFirst)
{
    // Damped source at the top-left corner: the field weakens downwards.
    const QString scene = MakeScene("damped.onx", {0.0f, 0.0f}, true);
    // A rectangle of 8 × 4 units over 40 × 20 pixels gives 0.2 units per pixel in both directions.
    const RunResult r = Run({scene, "--size", "40x20", "--rect", "0,0,8,4", "--phasors", "field.npy"});
    ASSERT_EQ(r.status, 0) << r.errors;
    const Npy npy = ReadNpy(Path("field.npy"));
    EXPECT_NE(npy.header.find("'descr': '<f4'"), std::string::npos) << npy.header;
    EXPECT_NE(npy.header.find("'fortran_order': False"), std::string::npos);
    EXPECT_NE(npy.header.find("'shape': (20, 40, 2)"), std::string::npos);
    // The 10-byte preamble plus the header fill a whole number of 64-byte blocks, and the header
    // ends in a newline.
    EXPECT_EQ((10 + npy.header.size()) % 64, 0u);
    EXPECT_EQ(npy.header.back(), '\n');
    // 20 rows × 40 columns × (real, imaginary).
    ASSERT_EQ(npy.data.size(), 20u * 40u * 2u);

    // Row-major layout: sample (row, column) starts at float (row · 40 + column) · 2, with the
    // real part first.
    auto modulus = [&](int row, int column) {
        const std::size_t k = (static_cast<std::size_t>(row) * 40 + column) * 2;
        return std::hypot(npy.data[k], npy.data[k + 1]);
    };
    // Sample (row, column) lies at ((column + 1) · 0.2, (row + 1) · 0.2).
    EXPECT_GT(modulus(5, 39), modulus(19, 39));
    // Sample (5, 39) lies at (8.0, 1.2), so r0 = √(64 + 1.44) ≈ 8.0895 and the expected modulus is
    // √(1/r0) ≈ 0.3516.
    const double r0 = std::hypot(8.0, 6 * 0.2);
    EXPECT_NEAR(modulus(5, 39), std::sqrt(1.0 / r0), 1e-3);
}

// Pixels drawn over the field: the scale bar and the arrow in the bottom-left
// corner (the exciter lies outside the picture).
bool InOverlay(int x, int y, int height) { return x <= 31 && y >= height - 26; }

TEST_F(RenderCli, PictureFollowsTheRampRulesPixelByPixel)
{
    // The source at (−1, −1) lies outside the shown rectangle 0,0,4,2.
    const QString scene = MakeScene("point.onx", {-1.0f, -1.0f}, false);
    const RunResult r = Run({scene, "--size", "80x40", "--rect", "0,0,4,2", "--time", "1", "-o", "state.png",
                             "--phasors", "field.npy"});
    ASSERT_EQ(r.status, 0) << r.errors;
    // Same view in amplitude mode, without --time.
    ASSERT_EQ(Run({scene, "--size", "80x40", "--rect", "0,0,4,2", "--mode", "amplitude", "-o", "amp.png"}).status,
              0);
    const QImage state(Path("state.png"));
    const QImage amplitude(Path("amp.png"));
    ASSERT_EQ(state.size(), QSize(80, 40));
    ASSERT_EQ(amplitude.size(), QSize(80, 40));
    const Npy npy = ReadNpy(Path("field.npy"));
    ASSERT_EQ(npy.data.size(), 80u * 40u * 2u);

    // The largest modulus is the ramp's full scale: a sample with that modulus gets a magnitude of
    // 127.
    double largest = 0.0;
    for (std::size_t k = 0; k < npy.data.size(); k += 2)
        largest = std::max(largest, std::hypot(double(npy.data[k]), double(npy.data[k + 1])));
    ASSERT_GT(largest, 0.0);

    // time 1 rad: o = 1024 − trunc(1024 · 1 · 0.15915494) = 1024 − 162.
    const int o = 862;
    int checked = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            if (InOverlay(x, y, 40))
                continue;
            const std::size_t k = (static_cast<std::size_t>(y) * 80 + x) * 2;
            const double re = npy.data[k], im = npy.data[k + 1];
            // Turns the phase into an index of a 1024-step table: atan2 times about 1024/2π,
            // truncated toward zero, then folded into 0..1023. Example: a phase of −1.0 rad gives
            // trunc(−162.97) = −162, and (−162 + 1024) % 1024 = 862.
            const int index = (static_cast<int>(std::atan2(im, re) * double(162.97466f)) + 1024) % 1024;
            const double magnitude = 127.0 * std::hypot(re, im) / largest;
            // 0.0061359233 is 2π/1024, one table step in radians. Adding o shifts the phase by the
            // time offset, and % 1024 wraps it.
            const double value = magnitude * std::sin((o + index) % 1024 * double(0.0061359233f));
            const QRgb p = state.pixel(x, y);
            // State pixels keep blue at 255 with red equal to green, so the level is read from red
            // around 128, allowing 1 for rounding.
            ASSERT_EQ(qBlue(p), 255) << x << "," << y;
            ASSERT_EQ(qRed(p), qGreen(p)) << x << "," << y;
            ASSERT_NEAR(qRed(p) - 128, value, 1.0) << x << "," << y;
            // A single undamped source: the amplitude is the same everywhere.
            ASSERT_EQ(amplitude.pixel(x, y), qRgb(254, 254, 255)) << x << "," << y;
            ++checked;
        }
    // InOverlay excludes x 0..31 and y 14..39, that is 32 × 26 = 832 pixels, so 3200 − 832 = 2368
    // pixels are checked.
    EXPECT_EQ(checked, 80 * 40 - 32 * 26);
    // The scale bar: one unit is 20 pixels, so it ends at x = 30.
    EXPECT_EQ(state.pixel(20, 40 - 10), qRgb(0, 0, 0));
    // A second black bar pixel, two rows higher, inside the skipped corner.
    EXPECT_EQ(state.pixel(10, 40 - 12), qRgb(0, 0, 0));
}

TEST_F(RenderCli, GifIsOneLoopingPeriodOfTheStateFrameByFrame)
{
    // A point source shows every level of the ramp besides the overlay's
    // colours (more than one palette holds); the empty scene has few colours.
    const struct {
        QString scene;
        int frames;
    } cases[] = {{MakeScene("point.onx", {0.6f, 0.4f}, false), 8}, {QString(), 9}};
    // Each case renders a GIF, then re-renders every frame as a still at that frame's time and
    // compares pixel by pixel.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene.toStdString());
        // 8 × 5 units over 160 × 100 pixels: 20 pixels per unit.
        const QStringList view = {"--size", "160x100", "--rect", "0,0,8,5"};
        QStringList args = view + QStringList{"--gif", "a.gif", "--frames", QString::number(c.frames)};
        if (!c.scene.isEmpty())
            args.prepend(c.scene);
        const RunResult r = Run(args);
        ASSERT_EQ(r.status, 0) << r.errors;
        const test::GifFrames gif = test::ReadGif(Path("a.gif"));
        ASSERT_TRUE(gif.ok);
        EXPECT_TRUE(gif.loops);
        // The file may hold one image more than asked for; only the last c.frames are compared.
        EXPECT_GE(gif.images, c.frames);
        EXPECT_LE(gif.images, c.frames + 1);
        const std::vector<QImage> frames = test::LastFrames(gif, c.frames);
        ASSERT_EQ(static_cast<int>(frames.size()), c.frames);
        // 0.5 Hz: one period in two seconds.
        int total = 0;
        for (int d : gif.delays)
            total += d;
        // GIF delays count hundredths of a second.
        EXPECT_EQ(total, 200);
        for (int k = 0; k < c.frames; ++k) {
            // %.9g prints enough significant digits for the float frame time to be read back as
            // the same value.
            QStringList still = view + QStringList{"-o", "k.png", "--time",
                                                   QString::asprintf("%.9g", double(StateAnimation::FrameTime(k, c.frames)))};
            if (!c.scene.isEmpty())
                still.prepend(c.scene);
            ASSERT_EQ(Run(still).status, 0);
            // The still is brought to 32-bit RGB before the exact comparison with the decoded GIF
            // frame.
            const QImage expected = QImage(Path("k.png")).convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(frames[k], expected) << "frame " << k;
        }
        // Consecutive frames differ where the field moves.
        if (!c.scene.isEmpty())
            EXPECT_NE(frames[0], frames[1]);
    }
}

} // namespace
} // namespace ond
