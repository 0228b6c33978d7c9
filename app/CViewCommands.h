#pragma once
// The animated view's stop on the command route: the display modes the view
// offers (checked while shown; "Zeigerdiagramm" only in point windows) and
// "Bild kopieren". A view widget made by the view
// factory can hand one of these out as its `commands`.

#include "app/CCommandTarget.h"

namespace ond {

class CAnimationView;

class CViewCommands : public CCommandTarget {
public:
    explicit CViewCommands(CAnimationView& view) : view_(view) {}

    bool OnUpdateCommand(CCmdUI& ui) override;
    bool OnCommand(int id) override;

    // The display mode of a command id, or -1.
    static int DisplayModeOf(int commandId);

private:
    CAnimationView& view_;
};

} // namespace ond
