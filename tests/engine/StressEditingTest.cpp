// Random editing against a running scene with several open views.
//
// The user-interface side (this thread) places, drags, deletes and edits
// exciters, changes the settings, adds observers and closes their windows,
// resizes, pans and zooms the windows, switches display modes and runs the
// animation forwards, backwards or stops it, while the frame worker
// recomputes and draws every view. Every few hundred operations the scene is
// saved and the file reloaded and saved again, which must give the same
// bytes; in the end the scene is closed at a random moment (animation
// running, a drag possibly half done). The views are the engine's 2D views on
// stub windows, so the test runs without widgets and therefore also under
// ThreadSanitizer; the sanitizers do the checking of races, leaks and memory
// faults.
//
// Seeded and bounded: ONDARIUM_STRESS_SEED and ONDARIUM_STRESS_OPS override
// the seed and the number of operations of each round.

#include "engine/CFieldView2D.h"
#include "model/BeobachterPunkt.h"
#include "model/BeobachterRechteck.h"
#include "model/BeobachterStrecke.h"
#include "model/BeobachterTeilkreis.h"
#include "model/COndariumDoc.h"
#include "model/ErregerAufLinie.h"
#include "model/ErregerLinie.h"
#include "model/ErregerNEck.h"
#include "model/ErregerPunkt.h"
#include "model/ErregerStrecke.h"
#include "model/Shell.h"
#include "platform/FileIO.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace ond {
namespace {

int EnvInt(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// A section window on a stub: what the application opens for a rectangle
// observer.
struct SectionWindow {
    std::unique_ptr<StubWindow> window;
    std::unique_ptr<CFieldView2D> view;
};

// Opens a section view for every 2D observer the document announces, as the
// application would; the other observer kinds get no window here.
class StressShell : public Shell {
public:
    void OpenObserverView(COndariumDoc& doc, Beobachter*, ObserverViewKind kind) override
    {
        if (kind != ObserverViewKind::View2D)
            return;
        SectionWindow s;
        s.window = std::make_unique<StubWindow>(48, 32);
        s.view = std::make_unique<CFieldView2D>(doc, *s.window, CFieldView2D::Kind::Section);
        s.view->AttachToDocument();
        s.view->OnDraw();
        sections->push_back(std::move(s));
    }
    // Every view asks for a frame as fast as it can: many frames overlap the
    // edits.
    int MaxFrameRate() const override { return 200; }

    std::vector<SectionWindow>* sections = nullptr;
};

std::vector<std::uint8_t> Bytes(const std::string& path)
{
    auto b = ReadWholeFile(path, nullptr);
    return b ? *b : std::vector<std::uint8_t>{};
}

class StressRound {
public:
    StressRound(unsigned seed, const std::string& dir) : rng(seed), dir(dir)
    {
        shell.sections = &sections;
        previousShell = SetShell(&shell);
        doc = std::make_unique<COndariumDoc>();
        mainWindow = std::make_unique<StubWindow>(96, 64);
        mainView = std::make_unique<CFieldView2D>(*doc, *mainWindow, CFieldView2D::Kind::Main);
        mainView->AttachToDocument();
        mainView->OnResize(96, 64);
        mainView->OnDraw();
    }
    ~StressRound()
    {
        Close();
        SetShell(previousShell);
    }

    // Runs `ops` operations; closes the scene after the operation `closeAt`.
    void Run(int ops, int closeAt)
    {
        for (int i = 0; i < ops && doc; ++i) {
            Step();
            if (i % 25 == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            if (i > 0 && i % 400 == 0)
                CheckSaveAndReload();
            if (i == closeAt)
                Close();
        }
        if (doc)
            CheckSaveAndReload();
    }

    int saved = 0;

private:
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    float Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    ScenePoint Point() { return {Real(-0.5f, 2.5f), Real(-0.5f, 1.8f)}; }

    std::unique_ptr<Erreger> NewExciter()
    {
        const float a = Real(0.1f, 2.0f);
        const float p = Real(-3.0f, 3.0f);
        switch (Uniform(0, 4)) {
        case 0: return std::make_unique<ErregerPunkt>(0, a, p, Point());
        case 1: return std::make_unique<ErregerLinie>(0, a, p, Point(), Point());
        case 2: return std::make_unique<ErregerStrecke>(0, a, p, Point(), Point(), Uniform(1, 12));
        case 3: return std::make_unique<ErregerAufLinie>(0, a, p, Point(), Point(), Uniform(2, 6));
        default: return std::make_unique<ErregerNEck>(0, a, p, Point(), Point(), Uniform(3, 6));
        }
    }

    std::size_t ExciterCount()
    {
        std::lock_guard lock(doc->SceneLock());
        return doc->GetExciters().size();
    }

    // A random exciter of the scene; the pointer stays valid because only
    // this thread removes objects.
    Erreger* AnyExciter()
    {
        std::lock_guard lock(doc->SceneLock());
        const auto& list = doc->GetExciters();
        if (list.empty())
            return nullptr;
        return list[static_cast<std::size_t>(Uniform(0, static_cast<int>(list.size()) - 1))];
    }

    void Place()
    {
        if (ExciterCount() > 14)
            return DeleteSome();
        std::vector<std::unique_ptr<Erreger>> list;
        list.push_back(NewExciter());
        doc->SetMovingExciters(std::move(list));
        for (int k = Uniform(0, 4); k > 0; --k)
            doc->MoveMovingExciters(Real(-0.2f, 0.2f), Real(-0.2f, 0.2f));
        doc->DropMovingExciters();
    }

    void Drag()
    {
        Erreger* e = AnyExciter();
        if (!e)
            return Place();
        doc->SelectObject(e, Uniform(0, 3) == 0);
        doc->LiftSelection(Real(-0.1f, 0.1f), Real(-0.1f, 0.1f));
        for (int k = Uniform(1, 6); k > 0; --k) {
            doc->MoveMovingExciters(Real(-0.3f, 0.3f), Real(-0.3f, 0.3f));
            if (Uniform(0, 2) == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        doc->DropMovingExciters();
    }

    void DeleteSome()
    {
        doc->SelectNone();
        for (int k = Uniform(1, 3); k > 0; --k)
            if (Erreger* e = AnyExciter())
                doc->SelectObject(e, true);
        if (Uniform(0, 9) == 0)
            doc->SelectAll();
        doc->DeleteSelection();
    }

    void EditProperties()
    {
        Erreger* e = AnyExciter();
        if (!e)
            return;
        std::unique_ptr<Erreger> old;
        {
            // A dialog writes into the scene's object; a frame may be cloning it.
            std::lock_guard lock(doc->SceneLock());
            old = e->Clone();
            e->amplitude = Real(0.0f, 3.0f);
            e->phaseShift = Real(-6.0f, 6.0f);
        }
        doc->ReplaceExciter(*old, *e);
    }

    void ChangeSettings()
    {
        doc->SetWavelength(Real(0.15f, 3.0f));
        doc->SetFrequency(Real(0.1f, 4.0f));
        doc->SetDamping(Uniform(0, 1));
        doc->NotifySettingsChanged();
    }

    void AddObserver()
    {
        if (observersAdded - observersRemoved > 6)
            return CloseObserverWindow();
        ++observersAdded;
        switch (Uniform(0, 3)) {
        case 0: doc->AddObserver(std::make_unique<BeobachterPunkt>(Point()), ObserverViewKind::View0D); break;
        case 1:
            doc->AddObserver(std::make_unique<BeobachterStrecke>(Point(), Point()), ObserverViewKind::View1D);
            break;
        case 2:
            doc->AddObserver(std::make_unique<BeobachterTeilkreis>(Point(), Point()), ObserverViewKind::View1D);
            break;
        default: {
            const ScenePoint a = Point();
            doc->AddObserver(std::make_unique<BeobachterRechteck>(a, ScenePoint{a.x + Real(0.1f, 1.5f),
                                                                                a.y + Real(0.1f, 1.0f)}),
                             Uniform(0, 1) ? ObserverViewKind::View2D : ObserverViewKind::View3D);
        }
        }
    }

    void CloseObserverWindow()
    {
        // A section window closes with its view, which gives its observer back.
        if (!sections.empty() && Uniform(0, 1) == 0) {
            const auto i = static_cast<std::size_t>(Uniform(0, static_cast<int>(sections.size()) - 1));
            sections[i].view->OnDestroy();
            sections.erase(sections.begin() + static_cast<std::ptrdiff_t>(i));
            ++observersRemoved;
            return;
        }
        Beobachter* victim = nullptr;
        {
            std::lock_guard lock(doc->SceneLock());
            for (Beobachter* o : doc->GetObservers()) {
                bool shown = false;
                for (const auto& s : sections)
                    shown = shown || s.view->GetObserver() == o;
                if (!shown)
                    victim = o;
            }
        }
        if (victim) {
            doc->RemoveObject(victim);
            ++observersRemoved;
        }
    }

    CFieldView2D& AnyView()
    {
        const int i = Uniform(0, static_cast<int>(sections.size()));
        return i == 0 ? *mainView : *sections[static_cast<std::size_t>(i - 1)].view;
    }

    void Resize()
    {
        const int i = Uniform(0, static_cast<int>(sections.size()));
        const int w = Uniform(0, 120);
        const int h = Uniform(0, 80);
        StubWindow& window = i == 0 ? *mainWindow : *sections[static_cast<std::size_t>(i - 1)].window;
        CFieldView2D& view = i == 0 ? *mainView : *sections[static_cast<std::size_t>(i - 1)].view;
        window.Resize(w, h);
        view.OnResize(w, h);
        view.OnDraw();
    }

    void PanOrZoom()
    {
        CFieldView2D& view = AnyView();
        const Konfiguration2D m = view.MappingConfig();
        const float dx = Real(-0.5f, 0.5f);
        const float dy = Real(-0.5f, 0.5f);
        const float f = Uniform(0, 1) ? 1.0f : Real(0.5f, 2.0f);
        const float cx = (m.x1 + m.x2) / 2;
        const float cy = (m.y1 + m.y2) / 2;
        view.SetShownRectangle(cx + (m.x1 - cx) * f + dx, cy + (m.y1 - cy) * f + dy, cx + (m.x2 - cx) * f + dx,
                               cy + (m.y2 - cy) * f + dy);
        doc->InterruptEvent().Set();
    }

    void Animate()
    {
        switch (Uniform(0, 2)) {
        case 0: doc->RunForward(); break;
        case 1: doc->RunBackward(); break;
        default: doc->StopAnimation(); break;
        }
    }

    void Step()
    {
        switch (Uniform(0, 11)) {
        case 0:
        case 1: Place(); break;
        case 2:
        case 3: Drag(); break;
        case 4: DeleteSome(); break;
        case 5: EditProperties(); break;
        case 6: ChangeSettings(); break;
        case 7: AddObserver(); break;
        case 8: CloseObserverWindow(); break;
        case 9: Uniform(0, 1) ? Resize() : PanOrZoom(); break;
        case 10: AnyView().SetDisplayMode(static_cast<unsigned>(Uniform(0, 3))); break;
        default: Animate(); break;
        }
    }

    void CheckSaveAndReload()
    {
        {
            std::lock_guard lock(doc->SceneLock());
            int selected = 0;
            for (const Objekt* o : doc->GetObjects())
                selected += o->selected ? 1 : 0;
            EXPECT_EQ(doc->GetSelectedCount(), selected);
        }
        const std::string first = dir + "/scene" + std::to_string(saved) + ".onx";
        const std::string second = dir + "/again" + std::to_string(saved) + ".onx";
        std::string error;
        ASSERT_TRUE(doc->SaveFile(first, &error)) << error;
        auto reloaded = COndariumDoc::LoadFile(first, &error);
        ASSERT_NE(reloaded, nullptr) << error;
        ASSERT_TRUE(reloaded->SaveFile(second, &error)) << error;
        const auto a = Bytes(first);
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, Bytes(second)) << "a saved scene reloads to the same file";
        ++saved;
    }

    void Close()
    {
        if (!doc)
            return;
        // The windows go first, each taking its view down, then the scene.
        for (auto& s : sections)
            s.view->OnDestroy();
        sections.clear();
        mainView->OnDestroy();
        mainView.reset();
        doc.reset();
        mainWindow.reset();
    }

    std::mt19937 rng;
    std::string dir;
    StressShell shell;
    Shell* previousShell = nullptr;
    std::vector<SectionWindow> sections;
    std::unique_ptr<COndariumDoc> doc;
    std::unique_ptr<StubWindow> mainWindow;
    std::unique_ptr<CFieldView2D> mainView;
    int observersAdded = 0;
    int observersRemoved = 0;
};

TEST(StressEditing, RandomEditsOnARunningSceneWithSeveralViews)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const unsigned seed = static_cast<unsigned>(EnvInt("ONDARIUM_STRESS_SEED", 20261212));
    const int ops = EnvInt("ONDARIUM_STRESS_OPS", 1500);
    std::mt19937 pick(seed);
    int surviving = 0;
    // Three scenes, one after the other: two closed at a random moment in the
    // middle of their edits, one that lives to the end.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
        const int closeAt = round == 2 ? ops : std::uniform_int_distribution<int>(ops / 4, ops - 1)(pick);
        StressRound r(seed + static_cast<unsigned>(round), dir.path().toStdString());
        r.Run(ops, closeAt);
        surviving += r.saved;
        if (HasFatalFailure())
            return;
    }
    EXPECT_GT(surviving, 0);
}

} // namespace
} // namespace ond
