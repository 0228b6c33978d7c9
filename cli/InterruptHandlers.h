#pragma once
// Ctrl+C stops the renderer at once, however long the field computation
// would still take: the exit status is 130, the temporary file of a write
// under way is removed, and the progress bar's line is ended. SIGTERM and
// SIGHUP remove the temporary file as well and then end the program as the
// signal would.

namespace ond {

void InstallInterruptHandlers();

} // namespace ond
