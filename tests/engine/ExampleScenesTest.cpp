// The example scenes shipped with the program: each one loads and shows a
// field in the main view at the size the scene window opens with.
//
// The scenes are ordinary scene files written by the program's own writer:
// ONDARIUM_WRITE_EXAMPLES=1 test_engine --gtest_filter='ExampleScenes.Write*'
// writes them anew into resources/examples.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <set>

#include "engine/FieldPicture2D.h"
#include "model/COndariumDoc.h"
#include "model/ErregerAufLinie.h"
#include "model/ErregerLinie.h"
#include "model/ErregerNEck.h"
#include "model/ErregerPunkt.h"

namespace ond {
namespace {

const QString kExamples = QStringLiteral(ONDARIUM_TEST_DATA "/../../resources/examples");

// The client area of a new scene window, 50 pixels per scene unit.
constexpr int kWidth = 628;
constexpr int kHeight = 446;

template <class T, class... A>
void Add(COndariumDoc& doc, A... args)
{
    doc.AddExciter(std::make_unique<T>(0, 1.0f, args...));
}

struct Example {
    const char* file;
    float wavelength;
    std::function<void(COndariumDoc&)> build;
};

const Example kScenes[] = {
    {"doppelspalt.onx", 0.5f,
     [](COndariumDoc& d) {
         Add<ErregerPunkt>(d, 0.0f, ScenePoint{1.5f, 3.7f});
         Add<ErregerPunkt>(d, 0.0f, ScenePoint{1.5f, 5.2f});
     }},
    {"gitter.onx", 0.4f,
     [](COndariumDoc& d) { Add<ErregerAufLinie>(d, 0.0f, ScenePoint{1.0f, 2.35f}, ScenePoint{1.0f, 6.55f}, 8); }},
    {"einzelspalt.onx", 0.3f,
     [](COndariumDoc& d) { Add<ErregerAufLinie>(d, 0.0f, ScenePoint{1.0f, 3.45f}, ScenePoint{1.0f, 5.45f}, 40); }},
    {"ebene-welle.onx", 1.0f,
     [](COndariumDoc& d) { Add<ErregerLinie>(d, 0.0f, ScenePoint{1.0f, 0.0f}, ScenePoint{1.0f, 1.0f}); }},
    {"ebene-welle-und-punkterreger.onx", 0.7f,
     [](COndariumDoc& d) {
         Add<ErregerLinie>(d, 0.0f, ScenePoint{0.5f, 0.0f}, ScenePoint{0.5f, 1.0f});
         Add<ErregerPunkt>(d, 0.0f, ScenePoint{7.0f, 4.45f});
     }},
    {"stehende-welle.onx", 1.0f,
     [](COndariumDoc& d) {
         Add<ErregerLinie>(d, 0.0f, ScenePoint{0.5f, 0.0f}, ScenePoint{0.5f, 1.0f});
         Add<ErregerLinie>(d, 0.0f, ScenePoint{12.0f, 0.0f}, ScenePoint{12.0f, 1.0f});
     }},
    {"ring.onx", 0.6f,
     [](COndariumDoc& d) { Add<ErregerNEck>(d, 0.0f, ScenePoint{6.28f, 4.46f}, ScenePoint{7.78f, 4.46f}, 12); }},
    // Neighbours a half wavelength apart, each 60° behind the one above: the
    // beam leaves about 20° downwards, across the middle of the window.
    {"phasengesteuerte-reihe.onx", 0.8f,
     [](COndariumDoc& d) {
         for (int k = 0; k < 10; ++k)
             Add<ErregerPunkt>(d, static_cast<float>(k * std::numbers::pi / 3.0 - 2.0 * std::numbers::pi * (k / 6)),
                               ScenePoint{1.0f, 1.2f + 0.4f * static_cast<float>(k)});
     }},
};

TEST(ExampleScenes, WriteWithTheProgramsOwnWriter)
{
    if (!std::getenv("ONDARIUM_WRITE_EXAMPLES"))
        GTEST_SKIP() << "set ONDARIUM_WRITE_EXAMPLES to write the example scenes";
    QDir().mkpath(kExamples);
    for (const Example& e : kScenes) {
        COndariumDoc doc;
        doc.SetWavelength(e.wavelength);
        e.build(doc);
        std::string error;
        EXPECT_TRUE(doc.SaveFile((kExamples + "/" + e.file).toStdString(), &error)) << error;
    }
}

TEST(ExampleScenes, EveryOneLoadsAndShowsAField)
{
    const QStringList files = QDir(kExamples).entryList({QStringLiteral("*.onx")}, QDir::Files);
    EXPECT_GE(files.size(), 8);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        std::string error;
        auto doc = COndariumDoc::LoadFile((kExamples + "/" + name).toStdString(), &error);
        ASSERT_NE(doc, nullptr) << error;
        FieldPicture2D picture(*doc, kWidth, kHeight);
        const QImage& image = picture.Render(0.0f);
        ASSERT_EQ(image.size(), QSize(kWidth, kHeight));

        std::size_t silent = 0;
        for (const Phasor& z : picture.TotalField())
            silent += std::hypot(z.re, z.im) < 1e-6f;
        // (Standing waves are still along their nodes.)
        EXPECT_LT(silent, picture.TotalField().size() / 10);
        // A pattern, not a flat colour: many levels of the ramp.
        std::set<QRgb> colours;
        for (int y = 0; y < kHeight; y += 3)
            for (int x = 0; x < kWidth; x += 3)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 16u);
    }
}

} // namespace
} // namespace ond
