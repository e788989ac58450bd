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

    // Kills the process (SIGKILL, as `kill -9` does) right before the n-th write of the preference
    // store's database from now on (1: the next one); 0 turns it off. For tests that fork a child
    // and look, after a restart, at what a death at each write left.
    static void KillAtStoreWrite(int n);
    // Counts a write of the preference store's database and dies there when it is the one chosen.
    static void BeforeStoreWrite();
};

}  // namespace Platform::Engine
