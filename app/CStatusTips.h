#pragma once
// The one-line explanation of each command, shown in the bottom bar
// while the pointer rests on its menu item or toolbar button.

#include <QString>

namespace ond {

class CStatusTips {
public:
    // The command's explanation; a command without one of its own is
    // explained by its menu text (without mnemonic and key text).
    static QString For(int commandId, const QString& menuText);
};

} // namespace ond
