#pragma once
// Plugs the real views into the application's view factory: the 2D main and
// section views and the observer windows (0D, 1D, 3D). Call once after the
// QApplication exists and before the first scene opens.

namespace ond {

void InstallViews();

} // namespace ond
