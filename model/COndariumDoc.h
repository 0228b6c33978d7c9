#pragma once
// The scene document: settings, animation clock, the scene's objects and every
// operation that changes them. One frame worker thread per document advances
// the time and drives the views' frames through update hints.
//
// Threads and locking
// -------------------
// The user-interface thread runs every operation; the frame worker runs
// RunFrameLoop and, inside its HintFrame/HintRedraw broadcasts, the views'
// recomputation and drawing.
//
// * SceneLock() (recursive) guards the four lists, selectedCount and the
//   fields of the listed objects. Operations hold it only while they change
//   the lists or the objects, and release it before any broadcast, dialog or
//   event. Views take it, after their own drawLock, only for as long as they
//   copy, clone or walk the lists. The lock order is therefore
//   drawLock -> SceneLock, and nobody may broadcast or call a document
//   operation while holding SceneLock (a broadcast may run a view's frame,
//   which takes its drawLock).
// * A view never keeps a pointer taken from exciters, movingExciters or objects
//   beyond the lock, with one exception: its own observer, which stays alive
//   until the view itself hands it to RemoveObject.
// * Code that changes an object in place (a property dialog before it calls
//   ReplaceExciter, pan and zoom of a view's observer) holds SceneLock while
//   writing, because a frame may be cloning that object on the worker.
// * The scalars the worker shares with other threads (settings, time,
//   direction, stopped, quit, frame rate, tool) are atomics.
//
// Ownership
// ---------
// * `objects` owns every exciter and observer of the scene; `exciters` and
//   `observers` are non-owning views into it. Everything that enters the
//   scene does so as a unique_ptr.
// * The moving exciters are owned by the document. SetMovingExciters takes
//   ownership of the new ones and destroys the ones it replaces (after the
//   broadcast, under the lock, so no frame is cloning them at that moment);
//   moving exciters still present at close are destroyed with the document.
// * HintAddExciters carries a `const ExciterList*` of clones the document
//   owns for the duration of the broadcast only; views clone what they keep.
//   ReplaceExciter's old copy stays the caller's.
//
// The moving set's version
// ------------------------
// Every change of the moving exciters (set, move, lift, drop) counts up
// movingVersion under SceneLock, and a view's snapshot of the moving set
// carries the version it was taken at. A drop records the version of the set
// it put into the scene: a view whose field was computed with exactly that
// set keeps it as its static field; every other view recomputes. So the order
// in which hints and frames meet never leaves a stale field.
//
// Waking the worker
// -----------------
// "Wake" is AutoResetEvent::Set rather than Pulse: a wake that arrives while
// the worker is between its check of `stopped` and its wait stays pending and
// releases that wait, so no wake is lost. The worker clears both events at the
// end of every pass; a wake that arrives during a pass is covered by the next
// pass, which reads the scene afresh.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/Konfiguration.h"
#include "model/SceneEditListener.h"
#include "model/Types.h"
#include "platform/AutoResetEvent.h"
#include "platform/Document.h"
#include "platform/ViewWindow.h"

namespace ond {

class Beobachter;
class Erreger;
class Objekt;
struct SceneFileContents;

class COndariumDoc : public Document {
public:
    // Starts the frame worker (stopped). Throws if the thread cannot be made.
    COndariumDoc();
    // Ends the worker (quit, interrupt, wake, join) before any object dies.
    ~COndariumDoc() override;

    // Opens a scene file. On failure returns nullptr and the message in *error;
    // nothing of a rejected file survives.
    static std::unique_ptr<COndariumDoc> LoadFile(const std::string& path, std::string* error);
    // The same for the bytes of a scene file (a scene shipped with the
    // program); the document gets no path.
    static std::unique_ptr<COndariumDoc> LoadBytes(std::vector<std::uint8_t> bytes, std::string* error);
    // Saves through a temporary file; on failure the old file is untouched,
    // the document stays modified and *error holds the message.
    bool SaveFile(const std::string& path, std::string* error);

    // Storing writes the scene file; loading reads a whole file into
    // temporaries and commits only when all of it is valid (otherwise throws
    // ArchiveError and the document is unchanged).
    void Serialize(Archive& ar) override;

    // --- Scene objects (user-interface thread) ---
    Beobachter* AddObserver(std::unique_ptr<Beobachter> observer, ObserverViewKind kind);
    // Erases the object from every list and destroys it. The document takes
    // the object even if it is in no list. An observer's removal repaints
    // every view, so none keeps showing its marker.
    void RemoveObject(Objekt* object);
    // Adds an exciter to the scene without any signal (building a scene in
    // code, e.g. the headless renderer).
    Erreger* AddExciter(std::unique_ptr<Erreger> exciter);

    void SelectNone();
    void SelectObject(Objekt* object, bool toggle);
    void SelectAll();

    void SetMovingExciters(std::vector<std::unique_ptr<Erreger>> list);
    void MoveMovingExciters(float dx, float dy);
    void LiftSelection(float dx, float dy);
    void DropMovingExciters();
    // `oldCopy` is a clone taken before the change; it stays the caller's and
    // has its amplitude negated here.
    void ReplaceExciter(Erreger& oldCopy, Erreger& exciter);
    void NotifySettingsChanged();
    void DeleteSelection();
    void EditSelectionProperties();
    void EditSettings();

    // --- Edit notices (user-interface thread) ---
    // The listener hears of every completed change; nullptr for none.
    void SetEditListener(SceneEditListener* listener) { editListener = listener; }
    // Tells the listener of a change made without one of the operations
    // above (a frequency set in the settings dialog).
    void NotifyEdited(SceneEdit edit);

    // --- Animation ---
    void RunForward();
    void RunBackward();
    void StopAnimation();

    // --- Tool ---
    void SetToolMode(int mode) { toolMode.store(mode); }
    int GetToolMode() const { return toolMode.load(); }
    CursorKind ApplyToolCursor() const;

    // --- Lists: hold SceneLock() while using them ---
    std::recursive_mutex& SceneLock() const { return sceneLock; }
    const std::vector<Erreger*>& GetExciters() const { return exciters; }
    const std::vector<Erreger*>& GetMovingExciters() const { return movingExciters; }
    const std::vector<Beobachter*>& GetObservers() const { return observers; }
    const std::vector<Objekt*>& GetObjects() const { return objects; }
    // Clones taken under the lock; safe from any thread.
    std::vector<std::unique_ptr<Erreger>> CloneExciters() const;
    // `version`, if given, receives the moving set's version of the clones.
    std::vector<std::unique_ptr<Erreger>> CloneMovingExciters(std::uint64_t* version = nullptr) const;
    // The version the moving set had when it was last dropped into the scene.
    std::uint64_t GetDroppedMovingVersion() const;
    int GetSelectedCount() const;

    // --- Settings and clock (any thread) ---
    float GetWavelength() const { return wavelength.load(); }
    void SetWavelength(float v) { wavelength.store(v); }
    float GetFrequency() const { return frequency.load(); }
    void SetFrequency(float v) { frequency.store(v); }
    std::int32_t GetDamping() const { return damping.load(); }
    void SetDamping(std::int32_t v) { damping.store(v); }
    float GetTime() const { return time.load(); }
    float GetDirection() const { return direction.load(); }
    bool IsStopped() const { return stopped.load(); }
    float GetFramesPerSecond() const { return framesPerSecond.load(); }
    std::int64_t GetFrameCounterFrequency() const { return frameCounterFrequency; }
    // What a view's configuration copies from the document.
    SceneSettings GetSettings() const;

    AutoResetEvent& InterruptEvent() { return interruptEvent; }
    AutoResetEvent& WakeEvent() { return wakeEvent; }

private:
    void RunFrameLoop();
    void Interrupt() { interruptEvent.Set(); }
    void Wake() { wakeEvent.Set(); }
    // Puts a fully read file into the document.
    void Commit(SceneFileContents contents);
    // Erases the first occurrence of each pointer; nothing is destroyed.
    void EraseFromLists(Objekt* object);
    // Takes every selected exciter out of the scene, in the order of
    // `objects`, and destroys it; returns a clone of each. `each` sees every
    // exciter before it goes. Caller holds sceneLock.
    std::vector<std::unique_ptr<Erreger>> RemoveSelectedExciters(const std::function<void(const Erreger&)>& each);

    // The scene lists (guarded by sceneLock). `objects` owns.
    std::vector<Erreger*> exciters;
    std::vector<Erreger*> movingExciters; // owned by the document
    std::vector<Beobachter*> observers;
    std::vector<Objekt*> objects;
    int selectedCount = 0;
    std::uint64_t movingVersion = 1;
    std::uint64_t droppedMovingVersion = 0; // no drop yet
    mutable std::recursive_mutex sceneLock;
    SceneEditListener* editListener = nullptr;
    // The moving exciters came from LiftSelection: their drop is a move.
    bool movingLifted = false;

    std::atomic<float> wavelength{1.0f};
    std::atomic<float> frequency{0.5f};
    std::atomic<float> time{0.0f};
    std::atomic<std::int32_t> damping{0};
    std::atomic<int> toolMode{PlacePointExciter};
    std::atomic<bool> stopped{true};
    std::atomic<float> direction{1.0f};
    std::atomic<bool> quitRequested{false};
    std::atomic<float> framesPerSecond{0.0f};
    const std::int64_t frameCounterFrequency;

    AutoResetEvent interruptEvent;
    AutoResetEvent wakeEvent;
    // Last member: started when everything above exists.
    std::thread frameWorker;
};

} // namespace ond
