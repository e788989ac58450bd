/*
 * Runs one HTTP transfer per request on a thread of its own and hands the outcome back through an
 * atomic flag. Send checks the URL's scheme and host, then either finishes at once with an error
 * or starts the worker, which runs a blocking libcurl transfer and ends in Finish. The result
 * getters return defaults until that flag is set. The request's settings are read by the worker
 * without a lock, so they must be complete before Send.
 */
#include "platform/engine/WebRequest.h"

#include <atomic>
#include <cctype>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/detail/CurlLibrary.h"

namespace Platform::Engine {
namespace {

using detail::CurlLibrary;

std::string Lower(std::string text) {
    // tolower is undefined for negative values other than EOF, which a plain char above 127 may
    // be, hence the cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The URL's scheme and host (lower case), or false when it does not parse.
bool SplitUrl(std::string_view url, std::string& scheme, std::string& host) {
    const CurlLibrary* curl = CurlLibrary::Get();
    if (curl == nullptr) return false;
    CURLU* parsed = curl->url();
    if (parsed == nullptr) return false;
    // libcurl needs a terminated string, which a string_view does not promise.
    const std::string text(url);
    // With no flags set, libcurl does not guess a scheme: a URL without one fails to parse.
    bool ok = curl->urlSet(parsed, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
    char* part = nullptr;
    if (ok && curl->urlGet(parsed, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) {
        scheme = Lower(part);
        // The part was allocated by libcurl and must go back through its own free. If the host
        // then fails, scheme has already been written, so callers may use the outputs only when
        // the result is true.
        curl->free(part);
    } else {
        ok = false;
    }
    part = nullptr;
    if (ok && curl->urlGet(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
        host = Lower(part);
        curl->free(part);
    } else {
        ok = false;
    }
    curl->urlCleanup(parsed);
    return ok;
}

// Expects the host as SplitUrl gives it: lower case, with an IPv6 address in brackets.
bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "localhost." || host == "[::1]") return true;
    // 127.0.0.0/8 in dotted-decimal form.
    if (host.substr(0, 4) != "127.") return false;
    int dots = 0;
    int digits = 0;
    for (char c : host) {
        if (c == '.') {
            if (digits == 0) return false;
            ++dots;
            digits = 0;
        } else if (c >= '0' && c <= '9') {
            if (++digits > 3) return false;
        } else {
            return false;
        }
    }
    return dots == 3 && digits > 0;
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* target) {
    // libcurl delivers the body in pieces without a terminator, so each is appended by length.
    // Returning any other count would end the transfer with a write error.
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

}  // namespace

struct WebRequest::Impl {
    std::string method;
    std::string url;
    int timeout = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool sent = false;

    // Written by the transfer before `done` is set, read after.
    WebRequestResult result = WebRequestResult::InProgress;
    long status = 0;
    std::string error;
    std::string received;
    std::atomic<bool> done{false};
    std::atomic<bool> aborted{false};
    std::jthread worker;  // last member: joined before the fields it writes are destroyed

    void Finish(WebRequestResult outcome, std::string message) {
        result = outcome;
        error = std::move(message);
        // Set last, with release order: a thread that sees done through IsDone also sees the
        // result, error, status and body written before it. Nothing may write those fields
        // afterwards.
        done.store(true, std::memory_order_release);
    }

    void Perform(const std::stop_token& stop);
};

void WebRequest::Impl::Perform(const std::stop_token& stop) {
    const CurlLibrary* library = CurlLibrary::Get();
    if (library == nullptr) {
        Finish(WebRequestResult::ConnectionError, "Cannot load libcurl");
        return;
    }
    const CurlLibrary& api = *library;
    CURL* curl = api.easyInit();
    if (curl == nullptr) {
        Finish(WebRequestResult::ConnectionError, "Cannot create the request");
        return;
    }
    // Lives on this stack frame, which is enough because easyPerform blocks and the callback runs
    // only during it.
    struct Progress {
        const std::stop_token* stop;
        const std::atomic<bool>* aborted;
    } progress{&stop, &aborted};

    curl_slist* headerList = nullptr;
    // The list copies each line, so the temporary string may go; the list itself must outlast the
    // transfer and is freed after it.
    for (const auto& [name, value] : headers) headerList = api.slistAppend(headerList, (name + ": " + value).c_str());

    api.easySetopt(curl, CURLOPT_URL, url.c_str());
    api.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // Send checks the first URL only, so redirects are limited here. Even a request that began as
    // plain HTTP to a loopback host can be redirected only to HTTPS.
    api.easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    api.easySetopt(curl, CURLOPT_MAXREDIRS, 32L);
    // Keeps libcurl from using signals for its timeouts, which is not workable on a worker thread.
    api.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (timeout > 0) api.easySetopt(curl, CURLOPT_TIMEOUT, static_cast<long>(timeout));
    api.easySetopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
    api.easySetopt(curl, CURLOPT_WRITEDATA, &received);
    // Progress reporting is off by default; without this line the callback below would not run and
    // an abort would go unnoticed.
    api.easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    api.easySetopt(curl, CURLOPT_XFERINFODATA, &progress);
    // A non-zero return makes libcurl stop with CURLE_ABORTED_BY_CALLBACK. The plus sign turns the
    // lambda into a plain function pointer, which a variadic C function needs.
    api.easySetopt(curl, CURLOPT_XFERINFOFUNCTION,
                     +[](void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t) -> int {
                         const auto* p = static_cast<const Progress*>(data);
                         return p->stop->stop_requested() || p->aborted->load() ? 1 : 0;
                     });
    if (headerList != nullptr) api.easySetopt(curl, CURLOPT_HTTPHEADER, headerList);
    if (method != "GET") {
        api.easySetopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
        if (method != "HEAD" && method != "DELETE") {
            // libcurl keeps this pointer instead of copying the body, which stays alive in Impl.
            // The explicit size lets the body contain zero bytes.
            api.easySetopt(curl, CURLOPT_POSTFIELDS, body.data());
            api.easySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        }
        // CURLOPT_CUSTOMREQUEST changes only the method's name; without this option libcurl would
        // wait for a body that a HEAD answer does not have.
        if (method == "HEAD") api.easySetopt(curl, CURLOPT_NOBODY, 1L);
    }

    const CURLcode code = api.easyPerform(curl);
    api.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    api.slistFreeAll(headerList);
    api.easyCleanup(curl);

    switch (code) {
        case CURLE_OK:
            // libcurl reports an HTTP error status as a completed transfer, so it is told apart
            // here: 404 becomes a ProtocolError with the text "HTTP/1.1 404", and its body stays
            // readable.
            if (status >= 400) {
                Finish(WebRequestResult::ProtocolError, "HTTP/1.1 " + std::to_string(status));
            } else {
                Finish(WebRequestResult::Success, {});
            }
            return;
        case CURLE_OPERATION_TIMEDOUT:
            Finish(WebRequestResult::ConnectionError, "Request timeout");
            return;
        case CURLE_ABORTED_BY_CALLBACK:
            Finish(WebRequestResult::ConnectionError, "Request aborted");
            return;
        case CURLE_WRITE_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE:
        case CURLE_BAD_CONTENT_ENCODING:
            Finish(WebRequestResult::DataProcessingError, api.easyStrerror(code));
            return;
        default:
            Finish(WebRequestResult::ConnectionError, api.easyStrerror(code));
            return;
    }
}

std::string WebRequest::EscapeUrl(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so that the shift gives an index of 0 to 15. Text is escaped byte by byte: the
        // UTF-8 bytes C3 A9 become "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += HEX[byte >> 4];
            escaped += HEX[byte & 0x0F];
        }
    }
    return escaped;
}

WebRequest::WebRequest(std::string method, std::string url) : impl_(std::make_unique<Impl>()) {
    impl_->method = std::move(method);
    impl_->url = std::move(url);
}

WebRequest::~WebRequest() {
    // Raises the flag before impl_ is destroyed; the jthread's destructor then requests a stop and
    // joins. The wait lasts until the progress callback next runs or the transfer ends by itself.
    if (impl_) impl_->aborted.store(true);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return std::make_shared<WebRequest>("GET", std::move(url)); }

const std::string& WebRequest::Method() const { return impl_->method; }
const std::string& WebRequest::Url() const { return impl_->url; }
void WebRequest::SetTimeout(int seconds) { impl_->timeout = seconds; }
int WebRequest::Timeout() const { return impl_->timeout; }
void WebRequest::SetRequestHeader(std::string name, std::string value) {
    impl_->headers.emplace_back(std::move(name), std::move(value));
}
void WebRequest::SetBody(std::string body) { impl_->body = std::move(body); }

void WebRequest::Send() {
    Impl& impl = *impl_;
    if (impl.sent) return;
    // Set before the checks, so a request that is refused counts as sent and cannot be tried
    // again.
    impl.sent = true;
    std::string scheme;
    std::string host;
    if (!SplitUrl(impl.url, scheme, host)) {
        impl.Finish(WebRequestResult::ConnectionError, "Cannot parse the URL");
        return;
    }
    if (scheme != "https" && !(scheme == "http" && IsLoopbackHost(host))) {
        impl.Finish(WebRequestResult::ConnectionError,
                    scheme == "http" ? "Insecure connection not allowed" : "Unsupported protocol");
        return;
    }
    try {
        // The reference to impl stays valid because Impl is on the heap and joins this thread
        // before its other fields go.
        impl.worker = std::jthread([&impl](std::stop_token stop) { impl.Perform(stop); });
    } catch (const std::system_error& error) {
        // No worker exists in this case, so the request is finished here; otherwise a caller
        // polling IsDone would wait for ever.
        impl.Finish(WebRequestResult::ConnectionError, std::string("Cannot start the request: ") + error.what());
    }
}

// Only raises a flag, so IsDone turns true later, once the worker has noticed it. Raised before
// Send, it stays set and stops the transfer that Send starts.
void WebRequest::Abort() { impl_->aborted.store(true); }

bool WebRequest::IsDone() const { return impl_->done.load(std::memory_order_acquire); }

// IsDone is tested first in this and the next three getters, because the worker may still be
// writing the fields.
WebRequestResult WebRequest::Result() const { return IsDone() ? impl_->result : WebRequestResult::InProgress; }
long WebRequest::ResponseCode() const { return IsDone() ? impl_->status : 0; }
std::string WebRequest::Error() const { return IsDone() ? impl_->error : std::string(); }
std::string WebRequest::Text() const { return IsDone() ? impl_->received : std::string(); }

bool WebRequest::IsLoopbackUrl(std::string_view url) {
    std::string scheme;
    std::string host;
    // The scheme does not matter here, and a URL that cannot be parsed counts as not loopback.
    return SplitUrl(url, scheme, host) && IsLoopbackHost(host);
}

}  // namespace Platform::Engine
