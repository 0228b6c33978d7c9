#pragma once
// Base of every animated view: the view side of the document's frame protocol
// (update hints, the frame under drawLock), the field buffers and their
// interruptible recomputation, the back buffer and the display mode.
//
// Threads. The frame worker runs frames (HintFrame, HintRedraw) and with them
// IsUpToDate, Recompute and drawing; the user-interface thread may run a frame
// too (HintRedraw from a command), or only draw a field that is ready
// (HintRepaint, when an observer window opens or closes). drawLock serialises frames, recomputation
// and teardown. A frame that finds another one recomputing is dropped rather
// than waiting, so the user-interface thread never waits for a field
// computation; the dropped request stays pending for the next frame. The other hints and the commands run on the user-interface
// thread without drawLock: they only set atomic flags, append to the pending
// list (which has its own small lock) or set the observer.
//
// Agreement. A full recomputation takes the exciters and the moving set in
// one snapshot and empties the pending list just before: a change announced
// while it runs stays pending and makes the next attempt recompute, so no
// change is counted twice or lost. A drop is kept as the static field only
// when the field holds exactly the moving set the document dropped (its
// version); otherwise the field is computed again.
//
// Interrupts. Every change that invalidates a running recomputation sets the
// document's interruptEvent. The observers and the worker pool only look at it
// (IsSet): the summing threads before every row, so each stops within one
// row; observers that go exciter by exciter after every row of an exciter.
// Recompute, when it finds it set, resets it and returns with computedConfig
// still invalid, so the frame recomputes with the settings of that moment. An
// interrupt therefore always ends the recomputation that is running, whoever
// saw it first.
//
// Threads of the pool. A recomputation sums the rows (strips) of the
// observer in bands over the worker pool (ParallelRows); the thread that runs
// the frame takes part and alone reports progress. The pool never runs a
// frame.
//
// Lifetime. The creator attaches the view to its document after construction
// (AttachToDocument) and destroys the view before the document. OnDestroy
// (called by the window, or by the concrete view's destructor) detaches the
// view, waits for a frame in progress, and hands the observer to the
// document's RemoveObject.
//
// Memory. A full recomputation sizes the buffers staticField, totalField and
// displaySamples (8 bytes per sample each) and the back buffer (4 or 2 bytes
// per pixel), which the 2D views also use as their pixel buffer. Buffers of
// the right size are kept and overwritten (never zeroed); others are freed
// before new ones are made. While no exciter moves, the total field is the
// static one (totalField is not filled); a finished drag swaps the two. Frames
// allocate nothing, provided the window copies the published pixels into an
// image of its own: a window that kept a shared QImage would make the next
// frame's write detach (copy) the back buffer.

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include <QImage>

#include "engine/FieldBuffer.h"
#include "engine/SineTable.h"
#include "model/Types.h"
#include "platform/Document.h"
#include "platform/ViewWindow.h"

namespace ond {

class Beobachter;
class COndariumDoc;
class DrawContext;
class Erreger;
class Konfiguration;

class CAnimationView : public View {
public:
    CAnimationView(COndariumDoc& document, ViewWindow& window, std::unique_ptr<Konfiguration> target,
                   std::unique_ptr<Konfiguration> computed);
    ~CAnimationView() override;
    CAnimationView(const CAnimationView&) = delete;
    CAnimationView& operator=(const CAnimationView&) = delete;

    // Adds the view to the document's broadcast list.
    void AttachToDocument();

    // --- Framework hooks ---
    void OnUpdate(View* sender, int hint, void* object) override;
    // Paint request: nothing is drawn here; the worker is woken to repaint.
    void OnDraw();
    // The window's size changed: a running recomputation is stale.
    void OnSize();
    // Window destroyed. Safe to call more than once.
    void OnDestroy();
    // Shows the current tool's cursor in the window.
    void OnSetCursor();

    // --- Commands of the "Ansicht" menu ---
    void SetDisplayMode(unsigned mode);
    bool IsDisplayModeChecked(unsigned mode) const { return displayMode.load() == mode; }
    // The display modes this view offers: the four common ones unless a view
    // says otherwise. SetDisplayMode ignores the others.
    virtual bool HasDisplayMode(unsigned mode) const { return mode <= DisplayPhase; }
    unsigned GetDisplayMode() const { return displayMode.load(); }
    // "Bild &kopieren" is never available in the animated views.
    static bool IsCopyImageEnabled() { return false; }

    // --- Frame protocol ---
    // Brings targetConfig up to date and reports whether the buffers match it.
    virtual bool IsUpToDate();
    // Adopts `observer` if the view has none and it is of the class the view
    // shows; returns the view's observer.
    virtual Beobachter* AttachObserver(Beobachter* observer) = 0;
    virtual Beobachter* GetObserver() const { return observer.load(); }

    void RefreshTargetConfig();
    // One attempt to complete the buffers for targetConfig (under drawLock);
    // false when it was interrupted.
    bool Recompute();

    // The headless renderer shows a chosen instant instead of the document's
    // time; nothing else uses this.
    void SetTimeOverride(std::optional<float> time);

    // --- Read access for the window, the renderer and tests (under drawLock,
    // or while no frame can run) ---
    COndariumDoc& GetDocument() const { return doc; }
    ViewWindow& GetWindow() const { return window; }
    const Konfiguration& GetTargetConfig() const { return *targetConfig; }
    const Konfiguration& GetComputedConfig() const { return *computedConfig; }
    std::span<const Phasor> GetStaticField() const { return staticField; }
    std::span<const Phasor> GetTotalField() const { return Total(); }
    std::span<const DisplaySample> GetDisplaySamples() const { return displaySamples; }
    const QImage& GetBackBuffer() const { return backBuffer; }
    float GetColourScale() const { return colourScale; }
    bool IsPainted() const { return painted.load(); }
    bool IsRedrawNeeded() const { return redrawNeeded.load(); }
    std::size_t GetPendingCount() const;
    std::mutex& DrawLock() { return drawLock; }

protected:
    // One per display mode; each paints into the back buffer.
    virtual void DrawState(DrawContext&) {}
    virtual void DrawAmplitude(DrawContext&) {}
    virtual void DrawIntensity(DrawContext&) {}
    virtual void DrawPhaseShift(DrawContext&) {}
    virtual void DrawPhasorDiagram(DrawContext&) {}

    // Steps of the recomputation, for views that follow the exciters one by
    // one (on the recomputation's thread, under drawLock): a pass over every
    // exciter or over the moving ones only begins, or the moving exciters
    // become part of the static field; in between, every exciter added to
    // the field (with the configuration it was added for), in scene order,
    // the moving ones after the others.
    enum class FieldStep { FullPass, MovingPass, MovingCommitted };
    virtual void OnFieldStep(FieldStep) {}
    virtual void OnExciterAdded(Erreger&, const Konfiguration&, bool /*moving*/) {}

    // Frame of hints 0 and 2.
    void Frame();
    // HintRepaint: draws the field if it is ready, never computes it.
    void DrawIfReady();
    // drawLock, or nothing (not owned) while another thread recomputes.
    std::unique_lock<std::mutex> LockUnlessRecomputing();
    // Draws the current mode into the back buffer and hands it to the window.
    void DrawAndPublish();

    // For derived views: colour depth the buffers are made for (8, 16 or 32
    // as reported; anything else is drawn as 32).
    static bool IsSixteenBit(std::uint32_t bitsPerPixel) { return bitsPerPixel == 16; }

    COndariumDoc& doc;
    ViewWindow& window;
    std::unique_ptr<Konfiguration> targetConfig;
    std::unique_ptr<Konfiguration> computedConfig;
    std::atomic<Beobachter*> observer{nullptr};

    FieldBuffer<DisplaySample> displaySamples;
    FieldBuffer<Phasor> staticField;
    FieldBuffer<Phasor> totalField;
    // No exciter moves: the total field is the static one, and totalField's
    // contents mean nothing.
    bool totalIsStatic = false;

    std::deque<std::unique_ptr<Erreger>> pendingExciters; // guarded by pendingLock
    mutable std::mutex pendingLock;
    std::vector<std::unique_ptr<Erreger>> movingClones;

    QImage backBuffer;
    float colourScale = 0.0f;
    std::mutex drawLock;

    std::atomic<bool> movingChanged{false};
    std::atomic<bool> commitMoving{false};
    std::atomic<bool> painted{false};
    std::atomic<bool> redrawNeeded{true};
    bool usesPixelBuffer = false;

    std::shared_ptr<const SineTable> sineTable;

private:
    void DrawMode(DrawContext& context, unsigned mode);
    void ReplaceBuffers(std::size_t count, std::size_t computed);
    const FieldBuffer<Phasor>& Total() const { return totalIsStatic ? staticField : totalField; }
    // Full recomputation through the observer's strips: all sources at once,
    // the strips in bands over the worker pool. False when interrupted.
    bool SumStrips(const Beobachter& obs, std::size_t n, const std::vector<std::unique_ptr<Erreger>>& exciters);
    // The same, exciter by exciter, for observers that do not sum strips.
    bool SumExciterByExciter(const Beobachter& obs, std::size_t n,
                             const std::vector<std::unique_ptr<Erreger>>& exciters);
    // The total field in polar form, with the progress of its two steps.
    void ToPolarProgress(std::size_t n, double done, double total);
    // True (and the event consumed) when the running recomputation must stop.
    bool Interrupted();
    // Only the moving exciters changed since the last complete recomputation.
    bool CanRecomputeMovingOnly() const;
    // totalField = staticField + the moving exciters, then the polar form.
    bool RecomputeMoving();

    static constexpr std::uint64_t kNoMovingVersion = ~std::uint64_t{0};

    std::atomic<unsigned> displayMode{DisplayState};
    // The document's moving-set version that totalField holds (under
    // drawLock); kNoMovingVersion while the total is incomplete.
    std::uint64_t totalMovingVersion = kNoMovingVersion;
    // Set while a frame holds drawLock for its recomputation loop.
    std::atomic<bool> recomputing{false};
    std::optional<float> timeOverride; // under drawLock
    bool attached = false;
    bool destroyed = false;
    std::unique_lock<std::mutex> teardownLock;
};

} // namespace ond
