// Resident memory of a 1920 × 1080 main view while the scene runs in state
// mode: the frame worker draws 10 000 frames (ONDARIUM_MEMORY_FRAMES), the
// window shows them, and the resident set is sampled as it goes. A view that
// allocated per frame, or kept old frames, would show it as growth between
// the first hundred frames and the end.
//
// Counters: rss_base_MiB (before the window exists), rss_warm_MiB (after the
// first 100 frames), rss_end_MiB, growth_KiB (end minus warm), peak_MiB,
// bytes_per_pixel ((warm − base) / pixels, the cost of the open view), and
// frames. Runs on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise. Not part of the regular benchmark run (it takes a minute or
// two); it runs when the frame count is given:
//   ONDARIUM_MEMORY_FRAMES=10000 ondarium-bench --benchmark_filter=MainViewResidentMemory

#include "model/COndariumDoc.h"
#include "model/ErregerPunkt.h"
#include "model/Shell.h"
#include "views/View2DWidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace ond {
namespace {

double ResidentMiB()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Frames as fast as the machine draws them.
class FastShell : public Shell {
public:
    int MaxFrameRate() const override { return 100000; }
};

QApplication& App()
{
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *existing;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "ondarium-bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

void BM_MainViewResidentMemory(benchmark::State& state)
{
    const char* env = std::getenv("ONDARIUM_MEMORY_FRAMES");
    const int frames = std::max(200, env && *env ? std::atoi(env) : 10000);
    App();
    FastShell shell;
    Shell* previous = SetShell(&shell);
    for (auto _ : state) {
        const double base = ResidentMiB();
        auto doc = std::make_unique<COndariumDoc>();
        // Two sources: the interference pattern of the classroom.
        doc->AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{16.0f, 10.0f}));
        doc->AddExciter(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{22.0f, 12.0f}));
        View2DWidget* widget = View2DWidget::CreateMain(*doc);
        widget->resize(1920, 1080);
        widget->show();
        doc->RunForward();

        double warm = 0.0, peak = 0.0;
        QElapsedTimer clock;
        clock.start();
        while (widget->PublishedCount() < frames) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const double rss = ResidentMiB();
            peak = std::max(peak, rss);
            if (warm == 0.0 && widget->PublishedCount() >= 100)
                warm = rss;
            if (clock.elapsed() > 600000)
                break; // a stuck view must not hang the run
        }
        const double end = ResidentMiB();
        const int shown = widget->PublishedCount();
        doc->StopAnimation();
        delete widget;
        doc.reset();

        const double pixels = 1920.0 * 1080.0;
        state.counters["frames"] = shown;
        state.counters["rss_base_MiB"] = base;
        state.counters["rss_warm_MiB"] = warm;
        state.counters["rss_end_MiB"] = end;
        state.counters["peak_MiB"] = peak;
        state.counters["growth_KiB"] = (end - warm) * 1024.0;
        state.counters["bytes_per_pixel"] = (warm - base) * 1024.0 * 1024.0 / pixels;
        state.counters["ms_per_frame"] = static_cast<double>(clock.elapsed()) / std::max(1, shown);
    }
    SetShell(previous);
}
// Registered only when asked for: ten thousand full-HD frames take a while.
const bool registered = [] {
    if (std::getenv("ONDARIUM_MEMORY_FRAMES") == nullptr)
        return false;
    benchmark::RegisterBenchmark("MainViewResidentMemory", BM_MainViewResidentMemory)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    return true;
}();

} // namespace
} // namespace ond
