#pragma once
// Makes a top-level window able to host OpenGL children from the start. Qt
// composes a window that holds an OpenGL widget through OpenGL; a window
// created without one is destroyed and made again (a new native window, one
// black frame, position and state at risk) when its first OpenGL child
// appears. A hidden OpenGL child, added before the window is first shown,
// makes Qt create the window OpenGL-capable once and for all.

class QWidget;

namespace ond {

class GlTopLevel {
public:
    // Call before `topLevel` is shown for the first time (user-interface
    // thread). Does nothing where OpenGL is not available.
    static void Prepare(QWidget* topLevel);
};

} // namespace ond
