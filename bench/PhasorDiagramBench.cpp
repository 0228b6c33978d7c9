// What the point window's phasor diagram costs per frame, each beside the
// reference it adds to, measured in the same run:
// * the exciter pass of a frame that recomputes the point (as during a drag):
//   the observer's vector kernels alone, then with every exciter's scalar
//   reference phasors collected in the same pass;
// * the drawing of a 420 × 380 window: the bar of the other modes, then the
//   diagram (arrows, circle, text line).

#include "engine/SineTable.h"
#include "model/BeobachterPunkt.h"
#include "model/ErregerAufLinie.h"
#include "model/ErregerLinie.h"
#include "model/ErregerNEck.h"
#include "model/ErregerPunkt.h"
#include "model/ErregerStrecke.h"
#include "model/Konfiguration.h"
#include "model/PhasorDiagram.h"
#include "platform/AutoResetEvent.h"
#include "platform/QtCanvas.h"
#include "views/ObserverPainter.h"
#include "views/PhasorDiagramPainter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <memory>
#include <vector>

namespace ond {
namespace {

// Text needs an application; the offscreen platform unless told otherwise.
void EnsureApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "ondarium-bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

// A classroom scene of every kind: 16 point sources, a line, a segment, a
// chain of 10 (shown member by member) and an n-gon of 40 (shown as one).
std::vector<std::unique_ptr<Erreger>> Scene()
{
    std::vector<std::unique_ptr<Erreger>> v;
    for (int i = 0; i < 16; ++i)
        v.push_back(std::make_unique<ErregerPunkt>(0, 1.0f, 0.1f * i, ScenePoint{0.3f * i, 0.2f * (i % 3)}));
    v.push_back(std::make_unique<ErregerLinie>(0, 1.0f, 0.0f, ScenePoint{0, -2}, ScenePoint{5, -1.5f}));
    v.push_back(std::make_unique<ErregerStrecke>(0, 1.0f, 0.0f, ScenePoint{-1, 1}, ScenePoint{-0.5f, 2}));
    v.push_back(std::make_unique<ErregerAufLinie>(0, 1.0f, 0.0f, ScenePoint{0, 3}, ScenePoint{4, 3}, 10));
    v.push_back(std::make_unique<ErregerNEck>(0, 1.0f, 0.0f, ScenePoint{2, 1}, ScenePoint{2.5f, 1}, 40));
    return v;
}

Konfiguration0D Config()
{
    Konfiguration0D k;
    k.wavelength = 0.8f;
    k.damping = 1;
    k.invalid = 0;
    k.x = 2.2f;
    k.y = 5.1f;
    k.width = 420;
    k.height = 380;
    return k;
}

// Reference: the frame's pass as it was, the observer's sum only.
void BM_PointPass(benchmark::State& state)
{
    auto scene = Scene();
    const Konfiguration0D config = Config();
    const BeobachterPunkt observer({config.x, config.y});
    AutoResetEvent interrupt;
    for (auto _ : state) {
        Phasor sum;
        for (auto& e : scene)
            observer.AccumulateField(*e, &sum, config, interrupt);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PointPass)->Unit(benchmark::kMicrosecond);

void BM_PointPassWithPhasors(benchmark::State& state)
{
    auto scene = Scene();
    const Konfiguration0D config = Config();
    const BeobachterPunkt observer({config.x, config.y});
    AutoResetEvent interrupt;
    PhasorDiagram diagram;
    for (auto _ : state) {
        Phasor sum;
        diagram.Clear();
        for (auto& e : scene) {
            observer.AccumulateField(*e, &sum, config, interrupt);
            diagram.Add(*e, config, {config.x, config.y}, false);
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(diagram.Arrows().data());
    }
}
BENCHMARK(BM_PointPassWithPhasors)->Unit(benchmark::kMicrosecond);

// Reference: the bar of the state mode.
void BM_PaintBar(benchmark::State& state)
{
    EnsureApplication();
    const Konfiguration0D config = Config();
    QImage image(config.width, config.height, QImage::Format_RGB32);
    const auto sine = SineTable::Acquire();
    const DisplaySample sample{300, 90.0f};
    ObserverPainter::Frame frame{config.width, config.height, DisplayState, 127.0f, 1.0f};
    for (auto _ : state) {
        QtCanvas canvas(image);
        ObserverPainter::Paint0D(canvas, frame, &sample, *sine);
    }
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(BM_PaintBar)->Unit(benchmark::kMicrosecond);

void BM_PaintPhasorDiagram(benchmark::State& state)
{
    EnsureApplication();
    auto scene = Scene();
    const Konfiguration0D config = Config();
    PhasorDiagram diagram;
    for (auto& e : scene)
        diagram.Add(*e, config, {config.x, config.y}, false);
    const std::vector<std::uint8_t> selected(scene.size(), 0);
    QImage image(config.width, config.height, QImage::Format_RGB32);
    float time = 0.0f;
    for (auto _ : state) {
        QtCanvas canvas(image);
        PhasorDiagramPainter::Paint(canvas, config.width, config.height, time, diagram, diagram.Sum(), selected);
        time += 0.05f;
    }
    state.counters["arrows"] = static_cast<double>(diagram.Arrows().size());
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(BM_PaintPhasorDiagram)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ond
