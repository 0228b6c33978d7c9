#pragma once
// What the scene model needs from the application: dialogs, observer windows,
// options and the bottom bar. Implemented by the application; tests use fakes.
// Every operation has a quiet default (dialogs cancelled, no window, the
// options' initial values), so a fake overrides only what it watches.

#include "model/Types.h"

namespace ond {

class COndariumDoc;
class Beobachter;
class ErregerPunkt;
class ErregerLinie;
class ErregerStrecke;
class ErregerAufLinie;
class ErregerNEck;

class Shell {
public:
    virtual ~Shell() = default;

    // Property dialogs of single exciters; each applies its changes itself
    // (ReplaceExciter) and returns true when the user confirmed with OK.
    virtual bool EditPointExciter(COndariumDoc&, ErregerPunkt&) { return false; }
    virtual bool EditLineExciter(COndariumDoc&, ErregerLinie&) { return false; }
    virtual bool EditSegmentExciter(COndariumDoc&, ErregerStrecke&) { return false; }
    virtual bool EditExcitersOnLine(COndariumDoc&, ErregerAufLinie&) { return false; }
    virtual bool EditNGonExciter(COndariumDoc&, ErregerNEck&) { return false; }
    // The common dialog for two or more selected objects.
    virtual void EditCommonProperties(COndariumDoc& /*doc*/, float /*amplitude*/, float /*phaseShift*/) {}
    // The settings dialog (wavelength, frequency, damping).
    virtual void EditSettings(COndariumDoc&) {}

    // Opens a new window of the given kind on the document for the observer.
    virtual void OpenObserverView(COndariumDoc& /*doc*/, Beobachter* /*observer*/, ObserverViewKind /*kind*/) {}

    // Application options read by the scene (see the options dialog).
    virtual int MaxFrameRate() const { return 50; }
    // Options the 2D view reads when it places objects; the defaults are the
    // program's initial values.
    virtual int ExcitersPerLine() const { return 10; }
    virtual int NGonCorners() const { return 3; }
    virtual bool SnapToGrid() const { return true; }
    virtual float GridSpacing() const { return 0.1f; }

    // Bottom bar: frame rate measured by the frame worker, progress 0..100 of
    // a field computation. Called from any thread.
    virtual void PublishFramesPerSecond(float /*fps*/) {}
    virtual void ShowProgress(int /*percent*/) {}
};

// The application's shell, as the application object is one per process.
// Until the application installs one, a quiet default answers: dialogs are
// cancelled, no window opens, the frame rate option is 50.
Shell& GetShell();
// Installs `shell` (nullptr restores the default); returns the previous one.
Shell* SetShell(Shell* shell);

} // namespace ond
