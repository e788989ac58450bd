/*
 * Runs an httplib server on a thread of its own, whose handler answers from tables that the test
 * fills in. A request is counted and its answer looked up, then it waits out its delay, then any
 * hold, and only then is the response written. The tables are keyed by the path without its query.
 */
#include "platform/tests/support/LoopbackServer.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace Platform::Engine::Tests {

// The mutex guards the maps, the held set and `stopping`, which the test and the handlers both
// use. `released` is notified when a path is released and when the server is destroyed.
struct LoopbackServer::Impl {
    struct Answer {
        int status = 200;
        std::string body;
        double delay = 0;
    };
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, Answer> answers;
    std::map<std::string, int> hits;
    std::map<std::string, std::pair<std::string, httplib::Headers>> last;
    std::set<std::string> held;
    bool stopping = false;
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    // The handler and the thread keep this raw pointer; it stays valid because the destructor
    // joins the thread before Impl is freed.
    Impl* impl = impl_.get();
    impl->server.Get(".*", [impl](const httplib::Request& request, httplib::Response& response) {
        // A path that was never served answers 404, but is still counted.
        Impl::Answer answer{404, "not here", 0};
        {
            std::lock_guard lock(impl->mutex);
            // Counted on arrival, so Hits already shows a request that is still delayed or held.
            ++impl->hits[request.path];
            impl->last[request.path] = {request.target, request.headers};
            // The answer is copied here: a Serve during the delay affects later requests only.
            if (const auto found = impl->answers.find(request.path); found != impl->answers.end()) answer = found->second;
        }
        // Sleeps without the lock, so that other requests and the test can go on.
        if (answer.delay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(answer.delay));
        {
            std::unique_lock lock(impl->mutex);
            // The condition is checked before blocking, so a path released during the delay does
            // not wait at all.
            impl->released.wait(lock, [&] { return impl->stopping || !impl->held.contains(request.path); });
        }
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
    });
    // Binding comes before the thread starts, so Url has its port once the constructor returns.
    impl->port = impl->server.bind_to_any_port("127.0.0.1");
    impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
    // Waits for listening to begin, for 1000 checks of 1 ms at most, so about a second or a little
    // more.
    for (int i = 0; i < 1000 && !impl->server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(impl_->mutex);
        // Held handlers must be let go before the join below, which would otherwise wait for them
        // forever.
        impl_->stopping = true;
    }
    impl_->released.notify_all();
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

void LoopbackServer::Serve(const std::string& path, int status, std::string body, double delaySeconds) {
    std::lock_guard lock(impl_->mutex);
    impl_->answers[path] = {status, std::move(body), delaySeconds};
}

void LoopbackServer::Hold(const std::string& path) {
    std::lock_guard lock(impl_->mutex);
    impl_->held.insert(path);
}

void LoopbackServer::Release(const std::string& path) {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->held.erase(path);
    }
    // Wakes every waiting handler; those whose own path is still held go back to waiting.
    impl_->released.notify_all();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + std::string(path);
}

int LoopbackServer::Hits(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    const auto found = impl_->hits.find(path);
    return found != impl_->hits.end() ? found->second : 0;
}

}  // namespace Platform::Engine::Tests

namespace Platform::Engine::Tests {

std::string LoopbackServer::LastTarget(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    const auto found = impl_->last.find(path);
    return found != impl_->last.end() ? found->second.first : std::string();
}

std::string LoopbackServer::LastHeader(const std::string& path, const std::string& header) const {
    std::lock_guard lock(impl_->mutex);
    const auto found = impl_->last.find(path);
    if (found == impl_->last.end()) return {};
    // httplib compares header names without regard to case.
    const auto value = found->second.second.find(header);
    return value != found->second.second.end() ? value->second : std::string();
}

}  // namespace Platform::Engine::Tests
