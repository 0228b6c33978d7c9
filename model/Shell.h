#pragma once
// What the scene model needs from the application: dialogs, observer windows,
// options and the bottom bar. Implemented by the application; tests use fakes.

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
    virtual bool EditPointExciter(COndariumDoc& doc, ErregerPunkt& exciter) = 0;
    virtual bool EditLineExciter(COndariumDoc& doc, ErregerLinie& exciter) = 0;
    virtual bool EditSegmentExciter(COndariumDoc& doc, ErregerStrecke& exciter) = 0;
    virtual bool EditExcitersOnLine(COndariumDoc& doc, ErregerAufLinie& exciter) = 0;
    virtual bool EditNGonExciter(COndariumDoc& doc, ErregerNEck& exciter) = 0;
    // The common dialog for two or more selected objects.
    virtual void EditCommonProperties(COndariumDoc& doc, float amplitude, float phaseShift) = 0;
    // The settings dialog (wavelength, frequency, damping).
    virtual void EditSettings(COndariumDoc& doc) = 0;

    // Opens a new window of the given kind on the document for the observer.
    virtual void OpenObserverView(COndariumDoc& doc, Beobachter* observer, ObserverViewKind kind) = 0;

    // Application options read by the scene (see the options dialog).
    virtual int MaxFrameRate() const = 0;
    // Options the 2D view reads when it places objects; the defaults are the
    // program's initial values.
    virtual int ExcitersPerLine() const { return 10; }
    virtual int NGonCorners() const { return 3; }
    virtual bool SnapToGrid() const { return true; }
    virtual float GridSpacing() const { return 0.1f; }

    // Bottom bar: frame rate measured by the frame worker, progress 0..100 of
    // a field computation. Called from any thread.
    virtual void PublishFramesPerSecond(float fps) = 0;
    virtual void ShowProgress(int percent) = 0;
};

// The application's shell, as the application object is one per process.
// Until the application installs one, a quiet default answers: dialogs are
// cancelled, no window opens, the frame rate option is 50.
Shell& GetShell();
// Installs `shell` (nullptr restores the default); returns the previous one.
Shell* SetShell(Shell* shell);

} // namespace ond
