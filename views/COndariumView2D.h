#pragma once
// The 2D view of one rectangle observer of the scene (a section of the
// plane): it adopts the first rectangle observer announced after its
// creation, shows exactly that rectangle, keeps its top-left corner and scale
// when resized, and is an editing surface like the scene's main view. Panning
// and zooming here move the section itself, so its outline in the main view
// follows.

#include "engine/CFieldView2D.h"
#include "views/View2DInteraction.h"

namespace ond {

class COndariumView2D : public CFieldView2D {
public:
    COndariumView2D(COndariumDoc& document, ViewWindow& window);
    ~COndariumView2D() override;

    // Mouse events in client pixels (user-interface thread).
    void OnLButtonDown(PixelPoint p, int keyState) { interaction.LeftButtonDown(p, keyState); }
    void OnMouseMove(PixelPoint p) { interaction.MouseMove(p); }
    void OnLButtonUp(PixelPoint p) { interaction.LeftButtonUp(p); }
    void OnRButtonDown(PixelPoint p) { interaction.RightButtonDown(p); }
    void OnRButtonUp(PixelPoint p) { interaction.RightButtonUp(p); }

    View2DInteraction& Interaction() { return interaction; }
    const View2DInteraction& Interaction() const { return interaction; }

protected:
    COndariumView2D(COndariumDoc& document, ViewWindow& window, Kind kind);

private:
    View2DInteraction interaction;
};

} // namespace ond
