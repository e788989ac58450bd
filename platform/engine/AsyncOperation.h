#pragma once

namespace Platform::Engine {

// Work that finishes over several frames (a web request, a bundle download). A routine awaits one
// with `co_await operation` (a reference the caller keeps alive, or a std::shared_ptr that the wait
// keeps alive) and goes on in the first frame whose routine phase finds IsDone() true.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
};

}  // namespace Platform::Engine
