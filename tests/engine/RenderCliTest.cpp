// The headless renderer as its users run it: a separate process, checked by
// exit status, messages and the files it leaves.

#include "GifFrames.h"
#include "engine/StateAnimation.h"
#include "model/COndariumDoc.h"
#include "model/ErregerPunkt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace ond {
namespace {

QString RendererPath()
{
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0)
        return {};
    buffer[n] = '\0';
    return QFileInfo(QString::fromLocal8Bit(buffer)).absolutePath() + "/ondarium-render";
}

struct RunResult {
    int status = -1;
    std::string errors;
};

class RenderCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        renderer = RendererPath();
        if (!QFileInfo(renderer).isExecutable())
            GTEST_SKIP() << "ondarium-render is not built next to the tests";
        ASSERT_TRUE(dir.isValid());
    }

    RunResult Run(const QStringList& args)
    {
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(renderer, args);
        EXPECT_TRUE(p.waitForFinished(120000));
        RunResult r;
        r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.errors = p.readAllStandardError().toStdString();
        return r;
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // A scene with one point exciter of amplitude 1 at `at`.
    QString MakeScene(const QString& name, ScenePoint at, bool damping)
    {
        COndariumDoc doc;
        doc.AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, at));
        doc.SetDamping(damping ? 1 : 0);
        std::string error;
        EXPECT_TRUE(doc.SaveFile(Path(name).toStdString(), &error)) << error;
        return Path(name);
    }

    QStringList Entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

    QString renderer;
    QTemporaryDir dir;
};

TEST_F(RenderCli, ExitStatusesAndMessages)
{
    QFile bad(Path("bad.onx"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("keine Szene");
    bad.close();
    QDir(dir.path()).mkdir("folder");

    struct Case {
        QStringList args;
        int status;
        const char* message;
    } cases[] = {
        {{}, 0, ""},
        {{"--bogus"}, 2, "Aufruf"},
        {{"--size", "0x5", "-o", "x.png"}, 2, "Aufruf"},
        {{"--size", "20000x20000"}, 2, "Aufruf"},
        {{"--size", "40"}, 2, "Aufruf"},
        {{"--mode", "7"}, 2, "Aufruf"},
        {{"--depth", "24"}, 2, "Aufruf"},
        {{"--rect", "1,2,3"}, 2, "Aufruf"},
        {{"--rect", "1,2,1,3"}, 2, "Aufruf"},
        {{"--time", "nan"}, 2, "Aufruf"},
        {{"--time"}, 2, "Aufruf"},
        {{"a.onx", "b.onx"}, 2, "Aufruf"},
        {{"bad.onx", "-o", "x.png", "--save", "y.onx"}, 2, "Unerwartetes Dateiformat."},
        {{"missing.onx", "-o", "x.png"}, 2, "missing.onx"},
        // A failed write: the folder stays a folder, no temporary file is left.
        {{"--size", "40x20", "-o", "folder"}, 1, ""},
        {{"--size", "40x20", "--phasors", "folder"}, 1, ""},
        {{"--save", "folder"}, 1, ""},
        {{"--gif", "x.gif", "--frames", "7"}, 2, "Aufruf"},
        {{"--gif", "x.gif", "--frames", "129"}, 2, "Aufruf"},
        {{"--size", "40x20", "--gif", "folder"}, 1, ""},
        {{"-o", "no/such/dir/x.png", "--size", "40x20"}, 1, ""},
    };
    const QStringList before = Entries();
    for (const Case& c : cases) {
        const RunResult r = Run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString() << "\n" << r.errors;
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << c.args.join(' ').toStdString();
        EXPECT_EQ(Entries(), before) << c.args.join(' ').toStdString();
        if (c.status == 2 && std::string(c.message) == "Unerwartetes Dateiformat.") {
            EXPECT_NE(r.errors.find("bad.onx"), std::string::npos);
        }
    }
    EXPECT_TRUE(QFileInfo(Path("folder")).isDir());
}

TEST_F(RenderCli, SavesANewSceneAndRewritesALoadedOneUnchanged)
{
    ASSERT_EQ(Run({"--save", "new.onx"}).status, 0);
    EXPECT_EQ(QFileInfo(Path("new.onx")).size(), 45);

    const QStringList scenes = {MakeScene("one.onx", {1.0f, 1.0f}, false),
                                QString(ONDARIUM_TEST_DATA) + "/all-kinds.onx"};
    for (const QString& scene : scenes) {
        if (!QFileInfo::exists(scene))
            continue;
        // Rendering on the way changes nothing in the scene.
        ASSERT_EQ(Run({scene, "--size", "40x20", "--time", "2", "-o", "x.png", "--save", "again.onx"}).status, 0);
        QFile a(scene), b(Path("again.onx"));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll()) << scene.toStdString();
    }
}

struct Npy {
    std::string header;
    std::vector<float> data;
};

Npy ReadNpy(const QString& path)
{
    QFile f(path);
    Npy npy;
    if (!f.open(QIODevice::ReadOnly))
        return npy;
    const QByteArray bytes = f.readAll();
    if (bytes.size() < 10 || std::memcmp(bytes.constData(), "\x93NUMPY\x01\x00", 8) != 0)
        return npy;
    const int length = static_cast<unsigned char>(bytes[8]) | (static_cast<unsigned char>(bytes[9]) << 8);
    npy.header = bytes.mid(10, length).toStdString();
    const QByteArray body = bytes.mid(10 + length);
    npy.data.resize(static_cast<std::size_t>(body.size()) / sizeof(float));
    std::memcpy(npy.data.data(), body.constData(), npy.data.size() * sizeof(float));
    return npy;
}

TEST_F(RenderCli, PhasorFileHasTheNumpyLayoutWithTheTopRowFirst)
{
    // Damped source at the top-left corner: the field weakens downwards.
    const QString scene = MakeScene("damped.onx", {0.0f, 0.0f}, true);
    const RunResult r = Run({scene, "--size", "40x20", "--rect", "0,0,8,4", "--phasors", "field.npy"});
    ASSERT_EQ(r.status, 0) << r.errors;
    const Npy npy = ReadNpy(Path("field.npy"));
    EXPECT_NE(npy.header.find("'descr': '<f4'"), std::string::npos) << npy.header;
    EXPECT_NE(npy.header.find("'fortran_order': False"), std::string::npos);
    EXPECT_NE(npy.header.find("'shape': (20, 40, 2)"), std::string::npos);
    EXPECT_EQ((10 + npy.header.size()) % 64, 0u);
    EXPECT_EQ(npy.header.back(), '\n');
    ASSERT_EQ(npy.data.size(), 20u * 40u * 2u);

    auto modulus = [&](int row, int column) {
        const std::size_t k = (static_cast<std::size_t>(row) * 40 + column) * 2;
        return std::hypot(npy.data[k], npy.data[k + 1]);
    };
    // Sample (row, column) lies at ((column + 1) · 0.2, (row + 1) · 0.2).
    EXPECT_GT(modulus(5, 39), modulus(19, 39));
    const double r0 = std::hypot(8.0, 6 * 0.2);
    EXPECT_NEAR(modulus(5, 39), std::sqrt(1.0 / r0), 1e-3);
}

// Pixels drawn over the field: the scale bar and the arrow in the bottom-left
// corner (the exciter lies outside the picture).
bool InOverlay(int x, int y, int height) { return x <= 31 && y >= height - 26; }

TEST_F(RenderCli, PictureFollowsTheRampRulesPixelByPixel)
{
    const QString scene = MakeScene("point.onx", {-1.0f, -1.0f}, false);
    const RunResult r = Run({scene, "--size", "80x40", "--rect", "0,0,4,2", "--time", "1", "-o", "state.png",
                             "--phasors", "field.npy"});
    ASSERT_EQ(r.status, 0) << r.errors;
    ASSERT_EQ(Run({scene, "--size", "80x40", "--rect", "0,0,4,2", "--mode", "amplitude", "-o", "amp.png"}).status,
              0);
    const QImage state(Path("state.png"));
    const QImage amplitude(Path("amp.png"));
    ASSERT_EQ(state.size(), QSize(80, 40));
    ASSERT_EQ(amplitude.size(), QSize(80, 40));
    const Npy npy = ReadNpy(Path("field.npy"));
    ASSERT_EQ(npy.data.size(), 80u * 40u * 2u);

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
            const int index = (static_cast<int>(std::atan2(im, re) * double(162.97466f)) + 1024) % 1024;
            const double magnitude = 127.0 * std::hypot(re, im) / largest;
            const double value = magnitude * std::sin((o + index) % 1024 * double(0.0061359233f));
            const QRgb p = state.pixel(x, y);
            ASSERT_EQ(qBlue(p), 255) << x << "," << y;
            ASSERT_EQ(qRed(p), qGreen(p)) << x << "," << y;
            ASSERT_NEAR(qRed(p) - 128, value, 1.0) << x << "," << y;
            // A single undamped source: the amplitude is the same everywhere.
            ASSERT_EQ(amplitude.pixel(x, y), qRgb(254, 254, 255)) << x << "," << y;
            ++checked;
        }
    EXPECT_EQ(checked, 80 * 40 - 32 * 26);
    // The scale bar: one unit is 20 pixels, so it ends at x = 30.
    EXPECT_EQ(state.pixel(20, 40 - 10), qRgb(0, 0, 0));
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene.toStdString());
        const QStringList view = {"--size", "160x100", "--rect", "0,0,8,5"};
        QStringList args = view + QStringList{"--gif", "a.gif", "--frames", QString::number(c.frames)};
        if (!c.scene.isEmpty())
            args.prepend(c.scene);
        const RunResult r = Run(args);
        ASSERT_EQ(r.status, 0) << r.errors;
        const test::GifFrames gif = test::ReadGif(Path("a.gif"));
        ASSERT_TRUE(gif.ok);
        EXPECT_TRUE(gif.loops);
        EXPECT_GE(gif.images, c.frames);
        EXPECT_LE(gif.images, c.frames + 1);
        const std::vector<QImage> frames = test::LastFrames(gif, c.frames);
        ASSERT_EQ(static_cast<int>(frames.size()), c.frames);
        // 0.5 Hz: one period in two seconds.
        int total = 0;
        for (int d : gif.delays)
            total += d;
        EXPECT_EQ(total, 200);
        for (int k = 0; k < c.frames; ++k) {
            QStringList still = view + QStringList{"-o", "k.png", "--time",
                                                   QString::asprintf("%.9g", double(StateAnimation::FrameTime(k, c.frames)))};
            if (!c.scene.isEmpty())
                still.prepend(c.scene);
            ASSERT_EQ(Run(still).status, 0);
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
