/*
 * Answers payment creation and payment reads over HTTP on a free loopback port, from state held in
 * memory. The constructor registers two routes and starts the listening thread; Create makes
 * payments that Read then finds by id. The other public methods change how requests are answered
 * or report what arrived. The HTTP library runs handlers on its own threads, so what they share
 * with the caller's thread is guarded by one mutex, which is released before a reply is delayed.
 */
#include "platform/services/PaymentProviderServer.h"

#include <httplib.h>

#include <cstdio>
#include <deque>
#include <string_view>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/runtime/Base64.h"
#include "platform/services/ServiceRecord.h"

namespace Platform::Services {
namespace {

// A JSON object of text, boolean and nested members, in the order given.
class ObjectText {
public:
    ObjectText& Text(std::string_view key, std::string_view value) { return Raw(key, JsonLine::Quote(value)); }
    ObjectText& Boolean(std::string_view key, bool value) { return Raw(key, value ? "true" : "false"); }
    // The value goes in as it stands, so it must already be valid JSON; Text quotes its value
    // first. A size above 1 means a member is already there and a comma is needed.
    ObjectText& Raw(std::string_view key, std::string_view json) {
        if (text_.size() > 1) text_ += ',';
        text_ += JsonLine::Quote(key);
        text_ += ':';
        text_ += json;
        return *this;
    }
    std::string Finish() const { return text_ + "}"; }

private:
    std::string text_ = "{";
};

}  // namespace

struct PaymentProviderServer::Impl {
    // The complete header value expected from clients. Set before the server listens and not
    // changed after, so handlers read it without the lock.
    std::string authorization;
    httplib::Server server;
    std::thread thread;
    int port = 0;

    // Guards the fields below it; those above are set up by the constructor.
    mutable std::mutex mutex;
    int failCreation = 0;
    std::chrono::milliseconds creationDelay{0};
    std::map<std::string, std::string> products;             // payment id → product id
    std::map<std::string, std::string> byIdempotenceKey;     // key → payment id
    // Replies still to be given, per payment id. The last one stays in the queue and is repeated.
    std::map<std::string, std::deque<Reply>> scripts;
    std::map<std::string, int> reads;
    std::vector<Request> requests;
    std::vector<std::string> created;
    int next = 0;

    // Called first by both handlers, so refused requests are listed too. Whether the credentials
    // matched is stored in the copy, and the handlers decide by that.
    Request Keep(const httplib::Request& request) {
        Request kept{request.method, request.path, request.body, request.get_header_value("Idempotence-Key"),
                     request.get_header_value("Content-Type"),
                     request.get_header_value("Authorization") == authorization};
        std::lock_guard lock(mutex);
        requests.push_back(kept);
        return kept;
    }

    static void Error(httplib::Response& response, int status, const std::string& code) {
        response.status = status;
        response.set_content(ObjectText().Text("type", "error").Text("code", code).Finish(), "application/json");
    }

    // Checks run in a fixed order: credentials (401), idempotence key (400), then the forced
    // failure. A forced failure comes before anything is stored, so a retry with the same key
    // creates the payment once failures are switched off.
    void Create(const httplib::Request& request, httplib::Response& response) {
        const Request kept = Keep(request);
        std::chrono::milliseconds delay;
        int failure;
        {
            // Both settings are copied so that the sleep happens without the lock, and other
            // requests and the caller's thread can go on meanwhile. The delay applies to refused
            // requests as well.
            std::lock_guard lock(mutex);
            delay = creationDelay;
            failure = failCreation;
        }
        if (delay.count() > 0) std::this_thread::sleep_for(delay);
        if (!kept.authorized) return Error(response, 401, "invalid_credentials");
        if (kept.idempotenceKey.empty()) return Error(response, 400, "invalid_request");
        if (failure != 0) return Error(response, failure, "internal_server_error");
        // The product id is the body's "description"; the stand-in reads it without a JSON parser.
        std::string product;
        const auto key = request.body.find("\"description\":\"");
        if (key != std::string::npos) {
            // 15 is the length of the text searched for, quotes and colon included. It matches
            // just the compact form with no space after the colon; for any other body the product
            // id stays empty.
            const auto start = key + 15;
            product = request.body.substr(start, request.body.find('"', start) - start);
        }
        std::string id;
        {
            // Lookup and insertion share one lock, so two simultaneous requests with the same key
            // end up with one payment. A repeated key gets the first id back and adds nothing to
            // the created list.
            std::lock_guard lock(mutex);
            auto known = byIdempotenceKey.find(kept.idempotenceKey);
            if (known != byIdempotenceKey.end()) {
                id = known->second;
            } else {
                char text[40];
                ++next;
                // The counter fills the first and last groups in hexadecimal: the 26th payment is
                // 2f6a001a-000f-5000-8000-00000000001a. That is 36 characters, within the buffer.
                std::snprintf(text, sizeof(text), "2f6a%04x-000f-5000-8000-%012x", next, next);
                id = text;
                byIdempotenceKey[kept.idempotenceKey] = id;
                products[id] = product;
                created.push_back(id);
            }
        }
        const std::string confirmation =
            ObjectText()
                .Text("type", "redirect")
                .Text("confirmation_url", "https://payments.lanmere.example/checkout?orderId=" + id)
                .Finish();
        response.set_content(ObjectText()
                                 .Text("id", id)
                                 .Text("status", "pending")
                                 .Boolean("paid", false)
                                 .Raw("confirmation", confirmation)
                                 .Text("description", product)
                                 .Finish(),
                             "application/json");
    }

    // Without a script, or with an empty one, the payment is answered from a default Reply.
    void Read(const httplib::Request& request, httplib::Response& response) {
        const Request kept = Keep(request);
        if (!kept.authorized) return Error(response, 401, "invalid_credentials");
        const std::string id = request.matches[1];
        Reply reply;
        std::string product;
        {
            std::lock_guard lock(mutex);
            auto known = products.find(id);
            // Known ids come from Create or AddPayment. A script alone doesn't make an id known,
            // and an unknown id is not counted as a read.
            if (known == products.end()) return Error(response, 404, "not_found");
            product = known->second;
            ++reads[id];
            auto script = scripts.find(id);
            if (script != scripts.end() && !script->second.empty()) {
                reply = script->second.front();
                // Replies are used up until one is left: a script of A and B answers A, B, B and
                // so on.
                if (script->second.size() > 1) script->second.pop_front();
            }
        }
        if (reply.delay.count() > 0) std::this_thread::sleep_for(reply.delay);
        response.status = reply.httpStatus;
        // A raw body replaces the whole JSON answer but keeps the scripted status and delay.
        if (reply.rawBody) return response.set_content(*reply.rawBody, "application/json");
        response.set_content(ObjectText()
                                 .Text("id", reply.id.value_or(id))
                                 .Text("status", reply.status)
                                 .Boolean("paid", reply.paid)
                                 .Text("description", reply.description.value_or(product))
                                 .Finish(),
                             "application/json");
    }
};

// The handlers capture this object, so it must stay where it is while the server runs.
PaymentProviderServer::PaymentProviderServer(std::string shopId, std::string secretKey) : impl_(std::make_unique<Impl>()) {
    const std::string credentials = shopId + ":" + secretKey;
    impl_->authorization = "Basic " + Base64::Encode(std::string_view(credentials));
    impl_->server.Post("/v3/payments", [this](const httplib::Request& q, httplib::Response& r) { impl_->Create(q, r); });
    impl_->server.Get(R"(/v3/payments/([^/]+))",
                      [this](const httplib::Request& q, httplib::Response& r) { impl_->Read(q, r); });
    // Binding before the thread starts makes the port known to BaseAddress when the constructor
    // returns.
    impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    // Polls up to 1000 times, about a second, for the server to be running, so the caller can
    // normally connect at once. After that the constructor returns either way.
    for (int i = 0; i < 1000 && !impl_->server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

PaymentProviderServer::~PaymentProviderServer() {
    // Stopping makes the listening call return, which lets the join finish. The join has to come
    // before impl_ is destroyed, because the thread uses the server inside it.
    impl_->server.stop();
    impl_->thread.join();
}

std::string PaymentProviderServer::BaseAddress() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

// Holds for every later creation until changed; 0 turns it off.
void PaymentProviderServer::FailCreation(int httpStatus) {
    std::lock_guard lock(impl_->mutex);
    impl_->failCreation = httpStatus;
}

void PaymentProviderServer::DelayCreation(std::chrono::milliseconds delay) {
    std::lock_guard lock(impl_->mutex);
    impl_->creationDelay = delay;
}

// Makes an id readable without a creation request, so it doesn't appear in CreatedPayments. An id
// already known gets the new product.
void PaymentProviderServer::AddPayment(const std::string& id, const std::string& productId) {
    std::lock_guard lock(impl_->mutex);
    impl_->products[id] = productId;
}

// Replaces what was left of an earlier script for this id; an empty list goes back to the default
// reply.
void PaymentProviderServer::ScriptReplies(const std::string& id, std::vector<Reply> replies) {
    std::lock_guard lock(impl_->mutex);
    impl_->scripts[id] = std::deque<Reply>(replies.begin(), replies.end());
}

std::vector<PaymentProviderServer::Request> PaymentProviderServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

// Counts authorized reads of known ids, whatever status was scripted for them.
int PaymentProviderServer::ReadCount(const std::string& id) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->reads.find(id);
    return it == impl_->reads.end() ? 0 : it->second;
}

std::vector<std::string> PaymentProviderServer::CreatedPayments() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->created;
}

}  // namespace Platform::Services
