#pragma once
// The scene's main 2D view. Its observer is a private rectangle that never
// enters the scene: the scene origin at the window's top-left corner and 50
// pixels per scene unit to begin with. Resizing uncovers or hides plane at
// the right and bottom edges; the scale and the top-left point stay.

#include "views/COndariumView2D.h"

namespace ond {

class COndariumView2DH : public COndariumView2D {
public:
    COndariumView2DH(COndariumDoc& document, ViewWindow& window);
};

} // namespace ond
