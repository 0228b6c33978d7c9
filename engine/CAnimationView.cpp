#include "engine/CAnimationView.h"

#include "engine/DisplayKernels.h"
#include "engine/DrawContext.h"
#include "engine/PolarConversion.h"
#include "model/Beobachter.h"
#include "model/COndariumDoc.h"
#include "model/Erreger.h"
#include "model/Konfiguration.h"
#include "model/Shell.h"
#include "model/WaveSources.h"
#include "platform/ParallelRows.h"

#include <algorithm>
#include <cmath>

namespace ond {

namespace {

void ReportProgress(double fraction)
{
    const double percent = std::clamp(fraction, 0.0, 1.0) * 100.0;
    GetShell().ShowProgress(static_cast<int>(percent));
}

} // namespace

CAnimationView::CAnimationView(COndariumDoc& document, ViewWindow& win, std::unique_ptr<Konfiguration> target,
                               std::unique_ptr<Konfiguration> computed)
    : doc(document), window(win), targetConfig(std::move(target)), computedConfig(std::move(computed)),
      sineTable(SineTable::Acquire())
{
    targetConfig->invalid = 0;
    computedConfig->invalid = 1;
}

CAnimationView::~CAnimationView()
{
    // Concrete views run OnDestroy in their own destructor (it needs their
    // observer); this only makes sure no broadcast can reach a dead view.
    if (attached && !destroyed)
        doc.RemoveView(this);
    if (teardownLock.owns_lock())
        teardownLock.unlock();
}

void CAnimationView::AttachToDocument()
{
    if (attached)
        return;
    attached = true;
    doc.AddView(this);
}

void CAnimationView::OnUpdate(View*, int hint, void* object)
{
    switch (hint) {
    case HintFrame:
        Frame();
        break;
    case HintAddExciters:
        if (const auto* list = static_cast<const ExciterList*>(object)) {
            std::vector<std::unique_ptr<Erreger>> clones;
            clones.reserve(list->size());
            for (const Erreger* e : *list)
                if (e)
                    clones.push_back(e->Clone());
            std::lock_guard lock(pendingLock);
            for (auto& c : clones)
                pendingExciters.push_back(std::move(c));
        }
        break;
    case HintRedraw:
        redrawNeeded = true;
        Frame();
        break;
    case HintRepaint:
        redrawNeeded = true;
        DrawIfReady();
        break;
    case HintObserverAdded:
        AttachObserver(static_cast<Beobachter*>(object));
        break;
    case HintMovingChanged:
        movingChanged = true;
        break;
    case HintMovingCommitted:
        commitMoving = true;
        break;
    default:
        break;
    }
}

void CAnimationView::OnDraw()
{
    redrawNeeded = true;
    painted = true;
    doc.WakeEvent().Set();
}

void CAnimationView::OnSize() { doc.InterruptEvent().Set(); }

void CAnimationView::OnSetCursor() { window.SetCursor(doc.ApplyToolCursor()); }

void CAnimationView::OnDestroy()
{
    if (destroyed)
        return;
    destroyed = true;
    painted = false;
    doc.InterruptEvent().Set();
    doc.WakeEvent().Set();
    // Detaching waits for a hint in progress inside this view (not for the
    // other views' work); its frame stops early because of the interrupt and
    // `painted`. Taking drawLock only afterwards keeps that frame from
    // waiting on us while we wait on it.
    if (attached)
        doc.RemoveView(this);
    teardownLock = std::unique_lock(drawLock); // kept: this view draws no more frames
    if (Beobachter* o = GetObserver()) {
        observer = nullptr;
        doc.RemoveObject(o);
    }
}

void CAnimationView::SetDisplayMode(unsigned mode)
{
    if (displayMode.load() == mode || !HasDisplayMode(mode))
        return;
    displayMode = mode;
    redrawNeeded = true;
    doc.WakeEvent().Set();
}

void CAnimationView::SetTimeOverride(std::optional<float> time)
{
    std::lock_guard lock(drawLock);
    timeOverride = time;
}

std::size_t CAnimationView::GetPendingCount() const
{
    std::lock_guard lock(pendingLock);
    return pendingExciters.size();
}

std::unique_lock<std::mutex> CAnimationView::LockUnlessRecomputing()
{
    std::unique_lock lock(drawLock, std::try_to_lock);
    // Another thread is inside a frame. A drawing ends at once and is waited
    // for; a recomputation may take long, and the user-interface thread must
    // not wait for it: the caller drops out instead. Its redraw request stays
    // set, and the running frame (or the next one) shows the current scene.
    if (!lock.owns_lock() && !recomputing.load())
        lock.lock();
    return lock;
}

void CAnimationView::Frame()
{
    if (!painted || GetObserver() == nullptr)
        return;
    const std::unique_lock lock = LockUnlessRecomputing();
    // Teardown may have begun while this frame waited for the lock.
    if (!lock.owns_lock() || !painted)
        return;
    targetConfig->displayMode = displayMode.load();
    // Unordered times count as different.
    const bool timeMoved = !(targetConfig->time == computedConfig->time);
    const bool animated = targetConfig->displayMode == DisplayState || targetConfig->displayMode == DisplayPhasorDiagram;
    const bool repaint = redrawNeeded.load() || (timeMoved && animated);
    redrawNeeded = false;

    // Interrupted attempts repeat with the settings of the moment. Completed
    // ones are capped so that a configuration that never compares equal (or a
    // stream of edits) cannot hold the frame forever; the next frame goes on.
    int completed = 0;
    recomputing = true;
    while (painted && GetObserver() != nullptr && !IsUpToDate()) {
        if (Recompute() && ++completed >= 3)
            break;
    }
    recomputing = false;
    if (!painted)
        return;

    targetConfig->time = timeOverride ? *timeOverride : doc.GetTime();

    if (repaint)
        DrawAndPublish();
}

void CAnimationView::DrawIfReady()
{
    if (!painted || GetObserver() == nullptr)
        return;
    // A recomputing frame draws when it is done (the request is set).
    const std::unique_lock lock = LockUnlessRecomputing();
    if (!lock.owns_lock() || !painted)
        return;
    targetConfig->displayMode = displayMode.load();
    // A field to compute first is the frame worker's job.
    if (!IsUpToDate())
        return;
    redrawNeeded = false;
    targetConfig->time = timeOverride ? *timeOverride : doc.GetTime();
    DrawAndPublish();
}

void CAnimationView::DrawAndPublish()
{
    DrawContext context(backBuffer);
    DrawMode(context, targetConfig->displayMode);
    context.End();
    window.PublishFrame(backBuffer);
}

void CAnimationView::DrawMode(DrawContext& context, unsigned mode)
{
    switch (mode) {
    case DisplayState: DrawState(context); break;
    case DisplayAmplitude: DrawAmplitude(context); break;
    case DisplayIntensity: DrawIntensity(context); break;
    case DisplayPhase: DrawPhaseShift(context); break;
    case DisplayPhasorDiagram: DrawPhasorDiagram(context); break;
    default: break;
    }
}

bool CAnimationView::IsUpToDate()
{
    RefreshTargetConfig();
    if (Beobachter* o = GetObserver()) {
        // Pan and zoom change the observer under the scene lock.
        std::lock_guard lock(doc.SceneLock());
        targetConfig->ReadObserver(*o);
    }
    bool nothingPending;
    {
        std::lock_guard lock(pendingLock);
        nothingPending = pendingExciters.empty();
    }
    return !targetConfig->Differs(*computedConfig) && nothingPending && !movingChanged.load() &&
           !commitMoving.load();
}

void CAnimationView::RefreshTargetConfig()
{
    const ClientRect r = window.GetClientRect();
    targetConfig->SetClientSize(r.left, r.top, r.right, r.bottom);
    targetConfig->bitsPerPixel = static_cast<std::uint32_t>(window.GetDisplayDepth());
    const SceneSettings settings = doc.GetSettings();
    targetConfig->wavelength = settings.wavelength;
    targetConfig->damping = settings.damping;
}

bool CAnimationView::Interrupted()
{
    AutoResetEvent& interrupt = doc.InterruptEvent();
    if (!interrupt.IsSet())
        return false;
    interrupt.Reset();
    return true;
}

void CAnimationView::ReplaceBuffers(std::size_t count, std::size_t computed)
{
    // Buffers of the same size are kept; their samples are all overwritten.
    displaySamples.Resize(count);
    staticField.Resize(count);
    totalField.Resize(count);
    totalIsStatic = false;
    // Samples beyond the computed ones (a window larger than the observer's
    // sample count) are never written by the computation.
    if (computed < count) {
        std::fill(displaySamples.begin() + computed, displaySamples.end(), DisplaySample{});
        std::fill(staticField.begin() + computed, staticField.end(), Phasor{});
        std::fill(totalField.begin() + computed, totalField.end(), Phasor{});
    }
}

bool CAnimationView::CanRecomputeMovingOnly() const
{
    if (!movingChanged.load() || commitMoving.load() || computedConfig->invalid != 0)
        return false;
    {
        std::lock_guard lock(pendingLock);
        if (!pendingExciters.empty())
            return false;
    }
    const std::size_t n = static_cast<std::size_t>(std::max(computedConfig->GetSampleCount(), 0));
    return !targetConfig->Differs(*computedConfig) && staticField.size() >= n && totalField.size() >= n &&
           displaySamples.size() >= n;
}

namespace {

// The strips of one computation: out = base + the sources' waves, strip by
// strip on the worker pool, stopping on the document's interrupt. Progress
// goes from `done` to `done + strips` of `total` steps.
class StripJob : public RowJob {
public:
    struct Pass {
        const WaveSources* sources;
        Phasor* out;
        const Phasor* base;
    };

    StripJob(const Beobachter& obs, const Konfiguration& config, const AutoResetEvent& interrupt, double done,
             double total)
        : obs_(obs), config_(config), interrupt_(interrupt), done_(done), total_(total)
    {
    }

    void AddPass(const WaveSources& sources, Phasor* out, const Phasor* base) { passes_[count_++] = {&sources, out, base}; }

    void Row(std::int32_t row) override
    {
        for (int i = 0; i < count_; ++i)
            obs_.SumFieldStrip(*passes_[i].sources, row, passes_[i].out, passes_[i].base, config_);
    }
    bool Stop() override { return interrupt_.IsSet(); }
    void Progress(std::int32_t rowsDone) override
    {
        const int percent = static_cast<int>(std::clamp((done_ + rowsDone) / total_, 0.0, 1.0) * 100.0);
        if (percent != lastPercent_) {
            lastPercent_ = percent;
            GetShell().ShowProgress(percent);
        }
    }

private:
    const Beobachter& obs_;
    const Konfiguration& config_;
    const AutoResetEvent& interrupt_;
    Pass passes_[2]{};
    int count_ = 0;
    double done_;
    double total_;
    int lastPercent_ = -1;
};

} // namespace

bool CAnimationView::RecomputeMoving()
{
    // Only the exciters being placed or dragged changed: the static sum of the
    // last complete recomputation still holds, so a drag frame costs one pass
    // over the moving exciters instead of one over all exciters of the scene.
    movingChanged = false;
    totalMovingVersion = kNoMovingVersion;
    std::uint64_t movingVersion = kNoMovingVersion;
    movingClones = doc.CloneMovingExciters(&movingVersion);
    const Beobachter* obs = GetObserver();
    if (obs == nullptr)
        return false;
    const std::size_t n = static_cast<std::size_t>(std::max(computedConfig->GetSampleCount(), 0));
    redrawNeeded = true;
    OnFieldStep(FieldStep::MovingPass);
    AutoResetEvent& interrupt = doc.InterruptEvent();
    if (obs->SumsFieldStrips()) {
        WaveSources moving;
        for (const auto& clone : movingClones) {
            Beobachter::CollectSources(*clone, *computedConfig, moving);
            OnExciterAdded(*clone, *computedConfig, true);
        }
        totalIsStatic = moving.Empty();
        if (!moving.Empty()) {
            // total = static + moving, strip by strip: no copy of the static sum.
            StripJob job(*obs, *computedConfig, interrupt, 0.0, 1.0);
            job.AddPass(moving, totalField.data(), staticField.data());
            ParallelRows::Run(obs->FieldStrips(*computedConfig), job);
        }
    } else {
        totalIsStatic = false;
        std::copy_n(staticField.begin(), n, totalField.begin());
        for (const auto& clone : movingClones) {
            if (interrupt.IsSet())
                break;
            obs->AccumulateField(*clone, totalField.data(), *computedConfig, interrupt);
            OnExciterAdded(*clone, *computedConfig, true);
        }
    }
    if (Interrupted()) {
        // The static sum is intact; the next attempt only redoes this part.
        movingChanged = true;
        return false;
    }
    PolarConversion::Run(Total().data(), displaySamples.data(), n, colourScale);
    totalMovingVersion = movingVersion;
    return true;
}

bool CAnimationView::SumStrips(const Beobachter& obs, std::size_t n,
                               const std::vector<std::unique_ptr<Erreger>>& exciters)
{
    WaveSources fixed, moving;
    for (const auto& e : exciters) {
        Beobachter::CollectSources(*e, *targetConfig, fixed);
        OnExciterAdded(*e, *targetConfig, false);
    }
    for (const auto& clone : movingClones) {
        Beobachter::CollectSources(*clone, *targetConfig, moving);
        OnExciterAdded(*clone, *targetConfig, true);
    }

    const std::int32_t strips = obs.FieldStrips(*targetConfig);
    StripJob job(obs, *targetConfig, doc.InterruptEvent(), 0.0, static_cast<double>(strips) + 2.0);
    // The static sum is written, never added to: the buffers need no zeroing.
    job.AddPass(fixed, staticField.data(), nullptr);
    if (!moving.Empty())
        job.AddPass(moving, totalField.data(), staticField.data());
    totalIsStatic = moving.Empty();
    redrawNeeded = true;
    if (!ParallelRows::Run(strips, job))
        return false;
    ToPolarProgress(n, static_cast<double>(strips), static_cast<double>(strips) + 2.0);
    return true;
}

bool CAnimationView::SumExciterByExciter(const Beobachter& obs, std::size_t n,
                                         const std::vector<std::unique_ptr<Erreger>>& exciters)
{
    std::fill_n(staticField.begin(), n, Phasor{});
    const double total = static_cast<double>(exciters.size() + movingClones.size() + 2);
    double done = 0.0;
    AutoResetEvent& interrupt = doc.InterruptEvent();

    for (const auto& exciter : exciters) {
        if (interrupt.IsSet())
            return false;
        obs.AccumulateField(*exciter, staticField.data(), *targetConfig, interrupt);
        OnExciterAdded(*exciter, *targetConfig, false);
        done += 1.0;
        ReportProgress(done / total);
    }

    std::copy_n(staticField.begin(), n, totalField.begin());
    totalIsStatic = false;
    redrawNeeded = true;

    for (const auto& clone : movingClones) {
        if (interrupt.IsSet())
            return false;
        obs.AccumulateField(*clone, totalField.data(), *targetConfig, interrupt);
        OnExciterAdded(*clone, *targetConfig, true);
        done += 1.0;
        ReportProgress(done / total);
    }
    // An observer that stopped inside the last exciter left the sums partial.
    if (interrupt.IsSet())
        return false;
    ToPolarProgress(n, done, total);
    return true;
}

void CAnimationView::ToPolarProgress(std::size_t n, double done, double total)
{
    // Normalise with the running maximum: the scale is found in one pass and
    // every sample converted with the final scale, which is what a second pass
    // over the samples up to the last new maximum would leave.
    ReportProgress((done + 1.0) / total);
    PolarConversion::Run(Total().data(), displaySamples.data(), n, colourScale);
    ReportProgress((done + 2.0) / total);
}

bool CAnimationView::Recompute()
{
    // A finished drag: when the field holds exactly the dropped exciters as
    // its moving part, it becomes the static field as it is. Otherwise (a
    // frame saw the moving set between the drop and its hint, or a later
    // change) the whole field is computed again.
    if (commitMoving.load()) {
        commitMoving = false;
        bool nothingPending;
        {
            std::lock_guard lock(pendingLock);
            nothingPending = pendingExciters.empty();
        }
        if (nothingPending && computedConfig->invalid == 0 && totalMovingVersion == doc.GetDroppedMovingVersion()) {
            if (!totalIsStatic) {
                staticField.swap(totalField);
                totalIsStatic = true;
            }
            OnFieldStep(FieldStep::MovingCommitted);
            return true;
        }
        computedConfig->invalid = 1;
    }

    if (CanRecomputeMovingOnly())
        return RecomputeMoving();

    computedConfig->invalid = 1;
    movingChanged = false;
    commitMoving = false;
    totalMovingVersion = kNoMovingVersion;

    // The exciters and the moving set are taken together, and the pending
    // clones dropped before: a change queued from now on stays pending and
    // is computed by the next attempt, never twice by this one.
    {
        std::lock_guard lock(pendingLock);
        pendingExciters.clear();
    }
    std::vector<std::unique_ptr<Erreger>> sceneExciters;
    std::uint64_t movingVersion = kNoMovingVersion;
    {
        std::lock_guard scene(doc.SceneLock());
        movingClones = doc.CloneMovingExciters(&movingVersion);
        sceneExciters = doc.CloneExciters();
    }
    targetConfig->ReadDocument(doc.GetSettings());
    ReportProgress(0.0);

    const ClientRect r = window.GetClientRect();
    targetConfig->SetClientSize(r.left, r.top, r.right, r.bottom);

    // A back buffer of the client size at the display's depth (the last one
    // when it still fits).
    const int depth = window.GetDisplayDepth();
    targetConfig->bitsPerPixel = static_cast<std::uint32_t>(depth);
    const int w = std::max(targetConfig->width, 0);
    const int h = std::max(targetConfig->height, 0);
    const QImage::Format format = IsSixteenBit(depth) ? QImage::Format_RGB16 : QImage::Format_RGB32;
    if (w <= 0 || h <= 0)
        backBuffer = QImage();
    else if (backBuffer.width() != w || backBuffer.height() != h || backBuffer.format() != format)
        backBuffer = QImage(w, h, format);

    const std::size_t pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    const std::size_t n = static_cast<std::size_t>(std::max(targetConfig->GetSampleCount(), 0));
    ReplaceBuffers(std::max(pixels, n), n);
    // Depths other than 16 are drawn with 32-bit pixels and their scale.
    colourScale = IsSixteenBit(depth) ? kColourScale16 : kColourScale32;

    const Beobachter* obs = GetObserver();
    if (obs == nullptr)
        return false;
    OnFieldStep(FieldStep::FullPass);
    const bool complete =
        obs->SumsFieldStrips() ? SumStrips(*obs, n, sceneExciters) : SumExciterByExciter(*obs, n, sceneExciters);
    // An interrupt ends the attempt, whoever saw it first.
    if (Interrupted() || !complete)
        return false;
    computedConfig->CopyFrom(*targetConfig);
    totalMovingVersion = movingVersion;
    return true;
}

} // namespace ond
