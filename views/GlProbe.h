#pragma once
// Whether OpenGL can be used at all in this process. Asked before a
// QOpenGLWidget is made: Qt 6.4 crashes on such a widget when no X server
// (or no GL driver) is there, e.g. on the offscreen platform.

namespace ond {

class GlProbe {
public:
    // Tries once (user-interface thread, QGuiApplication present) to create a
    // context and make it current on an offscreen surface; the answer is kept.
    static bool Available();
};

} // namespace ond
