#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Engine::Tests {

// An HTTP server on 127.0.0.1 (a port the system picks) for tests of code that downloads: each
// path answers the status and body it was given, after a delay in real seconds, and counts its
// requests. A held path answers, after its delay, only once it is released. Stopped and joined when
// destroyed (held answers are released; a delayed answer still running is waited for).
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Serve(const std::string& path, int status, std::string body, double delaySeconds = 0);
    // Answers to `path` wait, after their delay, until Release(path).
    void Hold(const std::string& path);
    void Release(const std::string& path);
    // "http://127.0.0.1:<port>" + path.
    std::string Url(std::string_view path = "") const;
    int Hits(const std::string& path) const;
    // The last request to `path`: its target as sent (path and raw query) and the value of one of
    // its headers (empty when the header or the request is missing).
    std::string LastTarget(const std::string& path) const;
    std::string LastHeader(const std::string& path, const std::string& header) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform::Engine::Tests
