#pragma once
// The animated view's stop on the command route: the display modes the view
// offers (checked while shown; "Zeigerdiagramm" only in point windows),
// "Bild kopieren", "Bild exportieren..." and "Animation exportieren..."
// (2D windows). A view widget made by the view
// factory can hand one of these out as its `commands`.

#include "app/CCommandTarget.h"

class QWidget;

namespace ond {

class CAnimationView;

class CViewCommands : public CCommandTarget {
public:
    // `widget` is the view's window, whose picture the copy and export commands take.
    explicit CViewCommands(CAnimationView& view, QWidget* widget = nullptr) : view_(view), widget_(widget) {}

    bool OnUpdateCommand(CCmdUI& ui) override;
    bool OnCommand(int id) override;

    // The display mode of a command id, or -1.
    static int DisplayModeOf(int commandId);

private:
    CAnimationView& view_;
    QWidget* widget_;
};

} // namespace ond
