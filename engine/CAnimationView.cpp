#include "engine/CAnimationView.h"

#include "engine/DisplayKernels.h"
#include "engine/DrawContext.h"
#include "model/Beobachter.h"
#include "model/COndariumDoc.h"
#include "model/Erreger.h"
#include "model/Konfiguration.h"
#include "model/Shell.h"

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

void CAnimationView::Frame()
{
    if (!painted || GetObserver() == nullptr)
        return;
    std::unique_lock lock(drawLock, std::try_to_lock);
    if (!lock.owns_lock()) {
        // Another thread is inside a frame. A drawing ends at once and is
        // waited for; a recomputation may take long, and the user-interface
        // thread must not wait for it: this frame is dropped instead. Its
        // redraw request stays set, and the running frame (or the next one)
        // shows the current scene.
        if (recomputing.load())
            return;
        lock.lock();
    }
    // Teardown may have begun while this frame waited for the lock.
    if (!painted)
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

    if (repaint) {
        DrawContext context(backBuffer);
        DrawMode(context, targetConfig->displayMode);
        context.End();
        window.PublishFrame(backBuffer);
    }
}

void CAnimationView::DrawIfReady()
{
    if (!painted || GetObserver() == nullptr)
        return;
    std::unique_lock lock(drawLock, std::try_to_lock);
    if (!lock.owns_lock()) {
        // A recomputing frame draws when it is done (the request is set).
        if (recomputing.load())
            return;
        lock.lock();
    }
    if (!painted)
        return;
    targetConfig->displayMode = displayMode.load();
    // A field to compute first is the frame worker's job.
    if (!IsUpToDate())
        return;
    redrawNeeded = false;
    targetConfig->time = timeOverride ? *timeOverride : doc.GetTime();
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

void CAnimationView::ReplaceBuffers(std::size_t count)
{
    // Freed before the new ones are made, so a resize never holds both.
    displaySamples = {};
    staticField = {};
    totalField = {};
    displaySamples.resize(count);
    staticField.resize(count);
    totalField.resize(count);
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

bool CAnimationView::RecomputeMoving()
{
    // Only the exciters being placed or dragged changed: the static sum of the
    // last complete recomputation still holds, so a drag frame costs one pass
    // per moving exciter instead of one per exciter of the scene.
    movingChanged = false;
    totalMovingVersion = kNoMovingVersion;
    std::uint64_t movingVersion = kNoMovingVersion;
    movingClones = doc.CloneMovingExciters(&movingVersion);
    const Beobachter* obs = GetObserver();
    if (obs == nullptr)
        return false;
    const std::size_t n = static_cast<std::size_t>(std::max(computedConfig->GetSampleCount(), 0));
    std::copy_n(staticField.begin(), n, totalField.begin());
    redrawNeeded = true;
    OnFieldStep(FieldStep::MovingPass);
    AutoResetEvent& interrupt = doc.InterruptEvent();
    for (const auto& clone : movingClones) {
        if (Interrupted()) {
            // The static sum is intact; the next attempt only redoes this part.
            movingChanged = true;
            return false;
        }
        obs->AccumulateField(*clone, totalField.data(), *computedConfig, interrupt);
        OnExciterAdded(*clone, *computedConfig, true);
    }
    if (Interrupted()) {
        movingChanged = true;
        return false;
    }
    std::ptrdiff_t last = -1;
    const float s = FindPolarScale(totalField.data(), n, colourScale, &last);
    ConvertToPolar(totalField.data(), displaySamples.data(), n, colourScale, s);
    totalMovingVersion = movingVersion;
    return true;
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
            const std::size_t n =
                std::min({static_cast<std::size_t>(std::max(computedConfig->GetSampleCount(), 0)), staticField.size(),
                          totalField.size()});
            std::copy_n(totalField.begin(), n, staticField.begin());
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

    // A new back buffer of the client size at the display's depth.
    const int depth = window.GetDisplayDepth();
    targetConfig->bitsPerPixel = static_cast<std::uint32_t>(depth);
    const int w = std::max(targetConfig->width, 0);
    const int h = std::max(targetConfig->height, 0);
    backBuffer = QImage();
    if (w > 0 && h > 0)
        backBuffer = QImage(w, h, IsSixteenBit(depth) ? QImage::Format_RGB16 : QImage::Format_RGB32);

    const std::size_t pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    const std::size_t n = static_cast<std::size_t>(std::max(targetConfig->GetSampleCount(), 0));
    ReplaceBuffers(std::max(pixels, n));
    // Depths other than 16 are drawn with 32-bit pixels and their scale.
    colourScale = IsSixteenBit(depth) ? kColourScale16 : kColourScale32;

    const std::size_t queued = sceneExciters.size();
    const Beobachter* obs = GetObserver();
    if (obs == nullptr)
        return false;

    OnFieldStep(FieldStep::FullPass);
    const double total = static_cast<double>(queued + movingClones.size() + 2);
    double done = 0.0;
    AutoResetEvent& interrupt = doc.InterruptEvent();

    for (const auto& exciter : sceneExciters) {
        if (Interrupted())
            return false;
        obs->AccumulateField(*exciter, staticField.data(), *targetConfig, interrupt);
        OnExciterAdded(*exciter, *targetConfig, false);
        done += 1.0;
        ReportProgress(done / total);
    }

    totalField = staticField;
    redrawNeeded = true;

    for (const auto& clone : movingClones) {
        if (Interrupted())
            return false;
        obs->AccumulateField(*clone, totalField.data(), *targetConfig, interrupt);
        OnExciterAdded(*clone, *targetConfig, true);
        done += 1.0;
        ReportProgress(done / total);
    }
    // An observer that stopped inside the last exciter left the sums partial.
    if (Interrupted())
        return false;

    // Normalise with the running maximum: the scale is found in one pass and
    // every sample converted with the final scale, which is what a second pass
    // over the samples up to the last new maximum would leave.
    std::ptrdiff_t last = -1;
    const float s = FindPolarScale(totalField.data(), n, colourScale, &last);
    done += 1.0;
    ReportProgress(done / total);
    ConvertToPolar(totalField.data(), displaySamples.data(), n, colourScale, s);
    ReportProgress((done + 1.0) / total);

    computedConfig->CopyFrom(*targetConfig);
    totalMovingVersion = movingVersion;
    return true;
}

} // namespace ond
