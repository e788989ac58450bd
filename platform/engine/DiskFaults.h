#pragma once

namespace Platform::Engine {

// Makes the local file system act as a full disk, for tests of what the game does when it cannot
// write: while it is on, every write of file content through Files and every write of the
// preference store's database fails with "No space left on device" as a full device fails it (a
// file opened for writing is still created or cut to length 0, then nothing more goes in). Reads,
// renames and deletions go on working. Off at start; any thread.
class DiskFaults {
public:
    DiskFaults() = delete;

    static void SetFull(bool full);
    static bool IsFull();
};

}  // namespace Platform::Engine
