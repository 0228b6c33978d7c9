#pragma once
// The program's images, drawn in code: 16 x 15 toolbar buttons, the
// application icon and the zoom cursor.

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace ond {

class CToolbarIcons {
public:
    // The button image of a command, or a null icon for commands without one.
    static QIcon Icon(int commandId);
    static QPixmap Pixmap(int commandId);
    static QIcon ApplicationIcon();
    // A magnifier with its hot spot in the centre of the glass.
    static QCursor ZoomCursor();

    static constexpr int kWidth = 16;
    static constexpr int kHeight = 15;
};

} // namespace ond
