#pragma once

#include <memory>

#include "platform/engine/FileResult.h"

namespace Platform::Engine {

// The handle of one asynchronous whole-file write started by Files::WriteAllBytesAsync. The write
// runs on a thread owned by the handle; the caller polls IsDone() (from a routine, for example) or
// calls Wait(). Destroying the handle waits for the write to end, so no thread outlives it.
// A default-constructed or moved-from handle reads as done and failed.
class AsyncFileWrite final {
public:
    AsyncFileWrite();
    AsyncFileWrite(AsyncFileWrite&&) noexcept;
    AsyncFileWrite& operator=(AsyncFileWrite&&) noexcept;
    ~AsyncFileWrite();

    bool IsDone() const;
    // True once the file has been written and closed without error; false while running.
    bool Succeeded() const;
    // The outcome; a failure with the text "still writing" while the write runs.
    FileResult Result() const;
    // Blocks until the write has ended.
    void Wait() const;

    struct State;

private:
    friend class Files;
    explicit AsyncFileWrite(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace Platform::Engine
