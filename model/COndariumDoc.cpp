/*
 * Implements the scene document: the scene lists under a recursive lock, a frame worker thread
 * that advances the clock and broadcasts frame hints, and loading and saving. Each user operation
 * changes the lists or objects under sceneLock. Then, with the lock released, it broadcasts hints
 * to the views, interrupts or wakes the worker, and reports completed edits to the listener.
 * Moving exciters go through lift, move and drop, and each step bumps movingVersion so views can
 * match their snapshots. Loading reads a whole file into SceneFileContents and commits it only
 * after DocumentFile::Read returns.
 */
#include "model/COndariumDoc.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "model/Beobachter.h"
#include "model/DocumentFile.h"
#include "model/Erreger.h"
#include "model/Shell.h"
#include "platform/Archive.h"
#include "platform/FileIO.h"
#include "platform/PerformanceCounter.h"

namespace ond {

namespace {

// Only the first match goes; U may be a base such as Objekt, so one helper serves every typed
// list.
template <class T, class U>
void EraseFirst(std::vector<T*>& list, U* p)
{
    auto it = std::find(list.begin(), list.end(), p);
    if (it != list.end())
        list.erase(it);
}

// Non-owning pointers into `owned`, which must outlive every use of the returned list (here, the
// broadcasts).
ExciterList RawList(const std::vector<std::unique_ptr<Erreger>>& owned)
{
    ExciterList list;
    list.reserve(owned.size());
    for (const auto& e : owned)
        list.push_back(e.get());
    return list;
}

} // namespace

COndariumDoc::COndariumDoc() : frameCounterFrequency(PerformanceCounter::Frequency())
{
    // Started in the body, after every member is constructed, so RunFrameLoop never sees an
    // unbuilt event or atomic.
    frameWorker = std::thread([this] { RunFrameLoop(); });
}

COndariumDoc::~COndariumDoc()
{
    // The quit flag comes first so the worker returns at its next check; Interrupt cuts short a
    // running recomputation and Wake releases a worker waiting while stopped.
    quitRequested.store(true);
    Interrupt();
    Wake();
    // Joined before any object dies, because the worker's broadcasts walk the lists.
    if (frameWorker.joinable())
        frameWorker.join();

    std::lock_guard lock(sceneLock);
    // Only `objects` and `movingExciters` own; `exciters` and `observers` point into `objects` and
    // are just cleared.
    for (Objekt* o : objects)
        delete o;
    for (Erreger* e : movingExciters)
        delete e;
    objects.clear();
    exciters.clear();
    observers.clear();
    movingExciters.clear();
}

// --- Frame worker -----------------------------------------------------------

void COndariumDoc::RunFrameLoop()
{
    // Duration of the last running frame; sets the next frame's time step.
    std::int64_t lastFrameDuration = 0;
    for (;;) {
        const float counterRate = static_cast<float>(frameCounterFrequency);
        // A rate below 1 would make the budget infinite or undefined.
        const int maxFrameRate = std::max(1, GetShell().MaxFrameRate());
        // Frame budget in counter ticks: at 10,000,000 ticks/s and a maximum of 50 frames/s it is
        // 200,000 ticks (20 ms).
        const auto budget = static_cast<std::int64_t>(counterRate / static_cast<float>(maxFrameRate));

        if (stopped.load()) {
            UpdateAllViews(nullptr, HintRedraw);
        } else {
            // Seconds of the last frame × direction × frequency × 2π: 200,000 ticks at 10 MHz is
            // 0.02 s, and at frequency 0.5 that is about 0.063 rad. On the first running pass the
            // duration is 0 and time stays put.
            const float step = static_cast<float>(lastFrameDuration) / counterRate * direction.load() *
                               frequency.load() * kTwoPi;
            // fmod keeps the sign of the sum and holds |time| below 2π, the range
            // DocumentFile::Read accepts.
            time.store(std::fmod(step + time.load(), kTwoPi));

            const std::int64_t t0 = PerformanceCounter::Now();
            UpdateAllViews(nullptr, HintFrame);
            const std::int64_t t1 = PerformanceCounter::Now();
            if (t1 - t0 < budget) {
                // The unused budget is turned into milliseconds: 150,000 ticks left at 10 MHz is
                // 15 ms. Truncation to whole milliseconds can shorten the sleep by under 1 ms.
                const double ms = static_cast<double>(budget - (t1 - t0)) * 1000.0 /
                                  static_cast<double>(frameCounterFrequency);
                std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<std::int64_t>(ms)));
            }
            const std::int64_t t2 = PerformanceCounter::Now();
            // Measured after the sleep, so the next step advances the clock by the real time
            // between frames, and the published rate includes the sleep.
            lastFrameDuration = t2 - t0;
            // A zero duration would divide by zero.
            if (lastFrameDuration > 0) {
                const float fps = counterRate / static_cast<float>(lastFrameDuration);
                framesPerSecond.store(fps);
                GetShell().PublishFramesPerSecond(fps);
            }
        }

        // Checked after the pass, so the destructor's quit and wake end the loop at the latest
        // here.
        if (quitRequested.load())
            return;
        if (stopped.load()) {
            // Only a stopped document blocks; a running one starts its next pass at once.
            wakeEvent.Wait();
            // The close that woke us must not cost another broadcast to views
            // that are going away.
            if (quitRequested.load())
                return;
        }
        wakeEvent.Reset();
        interruptEvent.Reset();
    }
}

// --- Scene objects ------------------------------------------------------------

Beobachter* COndariumDoc::AddObserver(std::unique_ptr<Beobachter> observer, ObserverViewKind kind)
{
    // A null observer changes nothing and opens no view.
    if (!observer)
        return nullptr;
    // Ownership moves to `objects`; the observer is also listed in `observers`.
    Beobachter* o = observer.release();
    {
        std::lock_guard lock(sceneLock);
        objects.push_back(o);
        observers.push_back(o);
        if (o->selected)
            ++selectedCount;
    }
    // Called outside the lock, like every call below that can reach a view.
    GetShell().OpenObserverView(*this, o, kind);
    SetModified();
    UpdateAllViews(nullptr, HintObserverAdded, o);
    // The new window's field is computed by the frame worker, not here.
    UpdateAllViews(nullptr, HintRepaint);
    Wake();
    return o;
}

void COndariumDoc::EraseFromLists(Objekt* object)
{
    // Only a pointer found in `objects` adjusts selectedCount, so an unknown pointer leaves the
    // count alone.
    auto it = std::find(objects.begin(), objects.end(), object);
    if (it != objects.end()) {
        // Keep the count equal to the selected objects in the scene.
        if ((*it)->selected)
            --selectedCount;
        objects.erase(it);
    }
    EraseFirst(observers, object);
    EraseFirst(exciters, object);
    EraseFirst(movingExciters, object);
}

void COndariumDoc::RemoveObject(Objekt* object)
{
    if (!object)
        return;
    bool wasObserver = false;
    {
        std::lock_guard lock(sceneLock);
        // Tested before erasing, because afterwards the lists can no longer tell.
        wasObserver = std::find(observers.begin(), observers.end(), object) != observers.end();
        EraseFromLists(object);
        // Destroyed under the lock, so a frame walking or cloning the lists never meets it half
        // gone.
        delete object;
    }
    if (wasObserver) {
        // A frame that ran while the observer was still listed drew its
        // marker: every view draws the scene without it now (or, if its field
        // is not ready, the worker does).
        UpdateAllViews(nullptr, HintRepaint);
        Wake();
    }
}

Erreger* COndariumDoc::AddExciter(std::unique_ptr<Erreger> exciter)
{
    if (!exciter)
        return nullptr;
    std::lock_guard lock(sceneLock);
    Erreger* e = exciter.release();
    exciters.push_back(e);
    objects.push_back(e);
    // Keeps selectedCount in step when the exciter arrives already selected.
    if (e->selected)
        ++selectedCount;
    return e;
}

void COndariumDoc::SelectNone()
{
    {
        std::lock_guard lock(sceneLock);
        // Clears observers as well as exciters, so the count can be set to zero.
        for (Objekt* o : objects)
            o->selected = 0;
        selectedCount = 0;
    }
    UpdateAllViews(nullptr, HintRedraw);
    Wake();
    NotifyEdited(SceneEdit::Selection);
}

void COndariumDoc::SelectObject(Objekt* object, bool toggle)
{
    {
        std::lock_guard lock(sceneLock);
        // An object outside the scene must not enter the count.
        if (std::find(objects.begin(), objects.end(), object) != objects.end()) {
            if (toggle) {
                // Toggle: with three selected, toggling one of them clears it and the count
                // becomes 2. Without toggle, everything is cleared and only this object is
                // selected, so the count is 1.
                object->selected = object->selected ? 0 : 1;
                selectedCount += object->selected ? 1 : -1;
            } else {
                for (Objekt* o : objects)
                    o->selected = 0;
                object->selected = 1;
                selectedCount = 1;
            }
        }
    }
    // The broadcast, wake and notice run even when the object was not in the scene.
    UpdateAllViews(nullptr, HintRedraw);
    Wake();
    NotifyEdited(SceneEdit::Selection);
}

void COndariumDoc::SelectAll()
{
    {
        std::lock_guard lock(sceneLock);
        for (Objekt* o : objects)
            o->selected = 1;
        // Every object counts, observers included.
        selectedCount = static_cast<int>(objects.size());
    }
    UpdateAllViews(nullptr, HintRedraw);
    Wake();
    NotifyEdited(SceneEdit::Selection);
}

void COndariumDoc::SetMovingExciters(std::vector<std::unique_ptr<Erreger>> list)
{
    SetModified();
    {
        std::lock_guard lock(sceneLock);
        std::vector<Erreger*> previous;
        // The old set is swapped out first. Each old pointer that does not reappear in the new
        // list is then destroyed, so an entry passed back in survives. Null entries are skipped.
        previous.swap(movingExciters);
        for (auto& e : list)
            if (e)
                movingExciters.push_back(e.release());
        for (Erreger* e : previous)
            if (std::find(movingExciters.begin(), movingExciters.end(), e) == movingExciters.end())
                delete e;
        // The bump tells every view that its snapshot of the moving set is out of date.
        ++movingVersion;
    }
    // Only after the swap: the views note the change here and read the list in
    // their next frame, which must find the new one.
    UpdateAllViews(nullptr, HintMovingChanged);
    Wake();
}

void COndariumDoc::MoveMovingExciters(float dx, float dy)
{
    SetModified();
    {
        std::lock_guard lock(sceneLock);
        // Moved in place under the lock, since a frame may be cloning these exciters.
        for (Erreger* e : movingExciters)
            e->MoveBy(dx, dy);
        ++movingVersion;
    }
    UpdateAllViews(nullptr, HintMovingChanged);
    Wake();
}

std::vector<std::unique_ptr<Erreger>> COndariumDoc::RemoveSelectedExciters(
    const std::function<void(const Erreger&)>& each)
{
    std::vector<std::unique_ptr<Erreger>> clones;
    // `i` advances only when an element stays, because erase shifts the next one into slot i. With
    // [A selected, B, C selected]: A goes, B at 0 stays (i=1), C at 1 goes. Selected observers are
    // left in the scene.
    for (std::size_t i = 0; i < objects.size();) {
        auto* e = dynamic_cast<Erreger*>(objects[i]);
        if (!e || !e->selected) {
            ++i;
            continue;
        }
        // The clone is taken before `each` and before delete, while the exciter is still intact.
        clones.push_back(e->Clone());
        each(*e);
        EraseFirst(exciters, e);
        objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
        delete e;
        --selectedCount;
    }
    return clones;
}

void COndariumDoc::LiftSelection(float dx, float dy)
{
    std::vector<std::unique_ptr<Erreger>> lifted;
    {
        std::lock_guard lock(sceneLock);
        // The callback makes a second clone, shifts it by (dx, dy) and hands it to the moving set;
        // the first clone goes out in HintAddExciters.
        lifted = RemoveSelectedExciters([&](const Erreger& e) {
            std::unique_ptr<Erreger> moving = e.Clone();
            moving->MoveBy(dx, dy);
            movingExciters.push_back(moving.release());
        });
        ++movingVersion;
    }
    // `lifted` owns the clones until the function ends, so `list` stays valid through the
    // broadcast.
    ExciterList list = RawList(lifted);
    UpdateAllViews(nullptr, HintAddExciters, &list);
    UpdateAllViews(nullptr, HintMovingChanged);
    // The static field just changed, so a recomputation in progress is stale.
    Interrupt();
    Wake();
    // DropMovingExciters reads this to report Moved rather than Placed.
    movingLifted = true;
}

void COndariumDoc::DropMovingExciters()
{
    {
        std::lock_guard lock(sceneLock);
        for (Erreger* e : movingExciters) {
            // Ownership moves from `movingExciters` to `objects`.
            objects.push_back(e);
            exciters.push_back(e);
            // A dragged selection comes back selected; count it again.
            if (e->selected)
                ++selectedCount;
        }
        movingExciters.clear();
        // A view whose field holds exactly this moving set may keep it as
        // the static field; any other view recomputes.
        droppedMovingVersion = movingVersion;
        ++movingVersion;
    }
    UpdateAllViews(nullptr, HintMovingCommitted);
    Wake();
    const bool moved = movingLifted;
    // Reset so the next drop counts as Placed unless another lift comes first.
    movingLifted = false;
    NotifyEdited(moved ? SceneEdit::Moved : SceneEdit::Placed);
}

void COndariumDoc::ReplaceExciter(Erreger& oldCopy, Erreger& exciter)
{
    SetModified();
    // The first broadcast carries the old copy with its amplitude negated, listed as removed; the
    // second carries the changed exciter.
    oldCopy.amplitude = -oldCopy.amplitude;
    ExciterList removed{&oldCopy};
    UpdateAllViews(nullptr, HintAddExciters, &removed);
    ExciterList added{&exciter};
    UpdateAllViews(nullptr, HintAddExciters, &added);
    // The exciter was changed in place before: a recomputation running now
    // may or may not have seen the change. Its result is stale either way;
    // the queued clones make the views compute the field again.
    Interrupt();
    Wake();
    NotifyEdited(SceneEdit::Properties);
}

void COndariumDoc::NotifySettingsChanged()
{
    SetModified();
    // Changed settings make any field in progress stale.
    Interrupt();
    Wake();
    NotifyEdited(SceneEdit::Settings);
}

void COndariumDoc::DeleteSelection()
{
    std::vector<std::unique_ptr<Erreger>> deleted;
    {
        std::lock_guard lock(sceneLock);
        // The lock is released before the broadcast; `deleted` owns the clones through it.
        deleted = RemoveSelectedExciters([](const Erreger&) {});
    }
    SetModified();
    ExciterList list = RawList(deleted);
    UpdateAllViews(nullptr, HintAddExciters, &list);
    Interrupt();
    Wake();
    NotifyEdited(SceneEdit::Deleted);
}

void COndariumDoc::NotifyEdited(SceneEdit edit)
{
    // Without a listener, edits go unreported.
    if (editListener)
        editListener->SceneEdited(edit);
}

void COndariumDoc::EditSelectionProperties()
{
    Erreger* last = nullptr;
    // Shown by the common dialog when no selected object is an exciter: the
    // values a new exciter gets.
    float minAmplitude = 1.0f;
    float minPhaseShift = 0.0f;
    int count = 0;
    {
        std::lock_guard lock(sceneLock);
        for (Erreger* e : exciters) {
            if (!e->selected)
                continue;
            // `!last` lets the first selected exciter replace the defaults. With selected
            // amplitudes 2.0 and 0.5 the minimum is 0.5; a lone exciter of 3.0 gives 3.0, not 1.0.
            if (!last || e->amplitude < minAmplitude)
                minAmplitude = e->amplitude;
            if (!last || e->phaseShift < minPhaseShift)
                minPhaseShift = e->phaseShift;
            last = e;
        }
        // selectedCount includes observers: one selected observer gives count 1 with `last` null,
        // and no dialog opens.
        count = selectedCount;
    }
    // No lock across the dialogs: they change the exciters under the lock
    // themselves and call back into the document.
    if (count == 1) {
        if (last)
            last->EditProperties(*this);
    } else if (count >= 2) {
        GetShell().EditCommonProperties(*this, minAmplitude, minPhaseShift);
    }
}

void COndariumDoc::EditSettings()
{
    GetShell().EditSettings(*this);
}

// --- Animation and tools --------------------------------------------------------

void COndariumDoc::RunForward()
{
    stopped.store(false);
    direction.store(1.0f);
    Wake();
}

void COndariumDoc::RunBackward()
{
    stopped.store(false);
    direction.store(-1.0f);
    Wake();
}

void COndariumDoc::StopAnimation()
{
    stopped.store(true);
    Wake();
}

CursorKind COndariumDoc::ApplyToolCursor() const
{
    const int mode = toolMode.load();
    // Relies on the place tools lying between PlacePointExciter and Place3DObserver in their
    // enumeration.
    if (mode >= PlacePointExciter && mode <= Place3DObserver)
        return CursorKind::Cross;
    if (mode == PanTool)
        return CursorKind::SizeAll;
    if (mode == ZoomTool)
        return CursorKind::Zoom;
    return CursorKind::Arrow;
}

// --- Accessors ---------------------------------------------------------------------

std::vector<std::unique_ptr<Erreger>> COndariumDoc::CloneExciters() const
{
    std::lock_guard lock(sceneLock);
    std::vector<std::unique_ptr<Erreger>> clones;
    clones.reserve(exciters.size());
    for (const Erreger* e : exciters)
        clones.push_back(e->Clone());
    return clones;
}

std::vector<std::unique_ptr<Erreger>> COndariumDoc::CloneMovingExciters(std::uint64_t* version) const
{
    std::lock_guard lock(sceneLock);
    // Version and clones come from the same locked moment, so they always belong together.
    if (version)
        *version = movingVersion;
    std::vector<std::unique_ptr<Erreger>> clones;
    clones.reserve(movingExciters.size());
    for (const Erreger* e : movingExciters)
        clones.push_back(e->Clone());
    return clones;
}

std::uint64_t COndariumDoc::GetDroppedMovingVersion() const
{
    std::lock_guard lock(sceneLock);
    return droppedMovingVersion;
}

int COndariumDoc::GetSelectedCount() const
{
    std::lock_guard lock(sceneLock);
    return selectedCount;
}

SceneSettings COndariumDoc::GetSettings() const
{
    SceneSettings s;
    s.wavelength = wavelength.load();
    s.time = time.load();
    s.damping = damping.load();
    return s;
}

// --- File ----------------------------------------------------------------------------

void COndariumDoc::Serialize(Archive& ar)
{
    if (ar.IsStoring()) {
        // Only `exciters` are written; moving exciters and observers are not part of the file.
        std::lock_guard lock(sceneLock);
        DocumentFile::Write(ar, wavelength.load(), frequency.load(), time.load(), damping.load(),
                            direction.load(), exciters);
        return;
    }
    // Read throws ArchiveError before Commit on any bad value, leaving the document as it was.
    Commit(DocumentFile::Read(ar));
}

void COndariumDoc::Commit(SceneFileContents contents)
{
    wavelength.store(contents.wavelength);
    frequency.store(contents.frequency);
    time.store(contents.time);
    damping.store(contents.damping);
    direction.store(contents.direction);
    // A loaded scene always starts paused.
    stopped.store(true);
    {
        std::lock_guard lock(sceneLock);
        // Appends to the lists already present; selectedCount is then recounted over all objects.
        for (auto& e : contents.exciters) {
            exciters.push_back(e.get());
            objects.push_back(e.release());
        }
        selectedCount = static_cast<int>(
            std::count_if(objects.begin(), objects.end(), [](const Objekt* o) { return o->selected != 0; }));
    }
    // The wake gives the stopped worker one pass, which broadcasts a redraw.
    Wake();
}

std::unique_ptr<COndariumDoc> COndariumDoc::LoadFile(const std::string& path, std::string* error)
{
    std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path, error);
    if (!bytes)
        return nullptr;
    auto doc = LoadBytes(std::move(*bytes), error);
    // The path is set only when the load succeeded.
    if (doc)
        doc->SetPathName(path);
    return doc;
}

std::unique_ptr<COndariumDoc> COndariumDoc::LoadBytes(std::vector<std::uint8_t> bytes, std::string* error)
{
    SceneFileContents contents;
    // Only ArchiveError is caught; the message is the translated bad-format text.
    try {
        Archive ar(std::move(bytes));
        contents = DocumentFile::Read(ar);
    } catch (const ArchiveError&) {
        if (error)
            *error = QCoreApplication::translate("DocumentFile", DocumentFile::kBadFormatMessage).toStdString();
        return nullptr;
    }
    // The document and its worker thread exist only after a complete, valid read.
    auto doc = std::make_unique<COndariumDoc>();
    doc->Commit(std::move(contents));
    return doc;
}

bool COndariumDoc::SaveFile(const std::string& path, std::string* error)
{
    Archive ar;
    // The scene is written into memory first; the modified flag and path change only after
    // WriteFileSafely succeeds.
    Serialize(ar);
    if (!WriteFileSafely(path, ar.Data(), error))
        return false;
    SetModified(false);
    SetPathName(path);
    return true;
}

} // namespace ond
