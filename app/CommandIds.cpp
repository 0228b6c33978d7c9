/*
 * Maps tool modes to command ids through one table whose position is the mode value. The reverse
 * mapping is a linear search of the same table.
 */
#include "app/CommandIds.h"

#include <array>

namespace ond::cmd {

namespace {
// Indexed by ToolMode.
constexpr std::array<int, 13> kToolCommands = {
    ToolPointExciter, ToolExcitersOnLine, ToolLineExciter,      ToolSegmentExciter, ToolNGonExciter,
    ToolPointObserver, ToolSegmentObserver, ToolHalfCircleScreen, Tool2DObserver,     Tool3DObserver,
    ToolSelect,        ToolPan,             ToolZoom,
};
} // namespace

int ToolCommand(int toolMode)
{
    // A negative mode, or one of 13 or more, gives -1.
    return toolMode >= 0 && toolMode < static_cast<int>(kToolCommands.size()) ? kToolCommands[toolMode] : -1;
}

int ToolModeOf(int commandId)
{
    // The table has thirteen entries, so a scan is enough, and the first match wins.
    for (int i = 0; i < static_cast<int>(kToolCommands.size()); ++i)
        if (kToolCommands[i] == commandId)
            return i;
    return -1;
}

} // namespace ond::cmd
