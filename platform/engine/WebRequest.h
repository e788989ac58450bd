#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/AsyncOperation.h"

namespace Platform::Engine {

// How a web request ended, with the engine's numbers.
enum class WebRequestResult {
    InProgress = 0,           // not sent yet, or still running
    Success = 1,              // an answer with a status below 400
    ConnectionError = 2,      // no answer: refused, unreachable, timed out, aborted, insecure
    ProtocolError = 3,        // an answer with a status of 400 or more
    DataProcessingError = 4,  // the answer could not be received whole
};

// The engine's HTTP request (libcurl). Send() starts the transfer on a thread owned by the request;
// the main thread polls IsDone(), or a routine awaits it (`co_await request` through a shared_ptr).
// Results are read once IsDone() is true; before that they read as in progress and empty.
// Destroying a running request aborts it and waits for its thread, so no thread outlives it.
// Plain HTTP is refused ("Insecure connection not allowed") except to loopback hosts (localhost,
// 127.0.0.0/8, [::1]); redirects are followed to HTTPS addresses only. Main thread for everything
// but IsDone, which any thread may read.
class WebRequest final : public AsyncOperation {
public:
    WebRequest(std::string method, std::string url);
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::shared_ptr<WebRequest> Get(std::string url);

    const std::string& Method() const;
    const std::string& Url() const;
    // Seconds the whole transfer may take; 0 (or less) means no limit.
    void SetTimeout(int seconds);
    int Timeout() const;
    void SetRequestHeader(std::string name, std::string value);
    void SetBody(std::string body);

    // Starts the request; a request is sent once (later calls do nothing).
    void Send();
    // Ends a running request as a connection error "Request aborted".
    void Abort();

    bool IsDone() const override;
    WebRequestResult Result() const;
    // The HTTP status of the answer; 0 without one.
    long ResponseCode() const;
    // Empty on success; a short description of the failure otherwise.
    std::string Error() const;
    // The body received (also for an error answer).
    std::string Text() const;

    // Whether the URL names a loopback host.
    static bool IsLoopbackUrl(std::string_view url);
    // The text as one component of a URL: every byte but the unreserved letters, digits and "-._~"
    // written as "%XX" (upper-case hex; a space is "%20"), so that no value can end its field,
    // start another or name another recipient or header.
    static std::string EscapeUrl(std::string_view text);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform::Engine
