#pragma once
// Whether another process holds a file open for its own use. Programs on this platform say so
// with advisory locks, so the probe looks for one, without disturbing it.
#include <QString>

namespace platform {

// True when another open of the file holds a lock on it (an flock lock or an fcntl record
// lock of any kind), so that it cannot be had for exclusive use. False when no one holds it,
// and for a file that does not exist or cannot be opened at all (a missing folder, no
// permission): those are no sharing conflicts.
bool IsFileAlreadyOpen(const QString& fileName);

} // namespace platform
