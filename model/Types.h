#pragma once
// Small value types shared by the whole scene model.

#include <cstdint>
#include <vector>

#include "platform/Canvas.h"

namespace ond {

struct ScenePoint {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const ScenePoint&, const ScenePoint&) = default;
};

// Complex field amplitude at one sample point.
struct Phasor {
    float re = 0.0f;
    float im = 0.0f;
};

// A phasor turned into what the painters need: phase in 1024ths of a turn and
// the modulus normalised to the view's colour scale.
struct DisplaySample {
    std::int32_t phaseIndex = 0;
    float magnitude = 0.0f;
};

// Single-precision constants used by the physics and the drawings.
constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.017453292f;

// Colour pairs (0x00BBGGRR).
constexpr ColorRef kExciterColor = 0x000000FF;
constexpr ColorRef kExciterSelectedColor = 0x0000007F;
constexpr ColorRef kObserverColor = 0x0000FF00;
constexpr ColorRef kObserverSelectedColor = 0x00007F00;

class Erreger;

// The object of HintAddExciters: exciters whose waves the views add to their
// field. The list and its exciters belong to the sender and live only for the
// broadcast; a view keeps clones, never these pointers.
using ExciterList = std::vector<Erreger*>;

enum UpdateHint : int {
    HintFrame = 0,
    HintAddExciters = 1,
    HintRedraw = 2,
    HintObserverAdded = 3,
    HintMovingChanged = 4,
    HintMovingCommitted = 5,
    // A repaint asked for on the user-interface thread: a view whose field
    // is ready draws at once; one that must compute first leaves that to the
    // frame worker, which the sender wakes. The thread never waits for a field.
    HintRepaint = 6,
};

enum ToolMode : int {
    PlacePointExciter = 0,
    PlaceExcitersOnLine = 1,
    PlaceLineExciter = 2,
    PlaceSegmentExciter = 3,
    PlaceNGonExciter = 4,
    PlacePointObserver = 5,
    PlaceSegmentObserver = 6,
    PlaceHalfCircleScreen = 7,
    Place2DObserver = 8,
    Place3DObserver = 9,
    SelectTool = 10,
    PanTool = 11,
    ZoomTool = 12,
};

enum DisplayMode : unsigned {
    DisplayState = 0,     // "Zustand"
    DisplayAmplitude = 1, // "Amplitude"
    DisplayIntensity = 2, // "Intensität"
    DisplayPhase = 3,     // "Phasenverschiebung"
    DisplayPhasorDiagram = 4, // "Zeigerdiagramm", point views only
};

// The kind of window an observer is shown in.
enum class ObserverViewKind { View0D, View1D, View2D, View3D };

} // namespace ond
