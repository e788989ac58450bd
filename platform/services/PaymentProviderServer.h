#pragma once

// Stand-in for the regional payment provider's REST API, for tests: an HTTP server on 127.0.0.1, on
// a port the system picks, that speaks "/v3/payments" the way the provider does. It never listens
// beyond loopback and is compiled into the test support only (it needs the platform's HTTP test
// library).
//
// POST /v3/payments creates a payment when the request carries "Authorization: Basic" with the shop
// id and key the server was made with (else 401), an "Idempotence-Key" (else 400) and a JSON body;
// it answers the payment's "id", "status" "pending" and "confirmation" → "confirmation_url". A repeated
// Idempotence-Key answers the same payment again. GET /v3/payments/<id> answers the payment's state:
// the next scripted reply for that id when a test scripted some (the last one repeats), else
// "pending", unpaid, with the product id as "description"; an unknown id answers 404. Every request
// is kept (without its authorization header) for tests to read. Any thread.

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Services {

class PaymentProviderServer {
public:
    // One scripted reply of a read request.
    struct Reply {
        std::string status = "pending";
        bool paid = false;
        std::optional<std::string> id;           // the reply's "id"; none: the polled id
        std::optional<std::string> description;  // none: the payment's product id
        int httpStatus = 200;
        std::chrono::milliseconds delay{0};      // how long the server waits before answering
        std::optional<std::string> rawBody;      // sent as is instead of the JSON reply
    };

    // A request the server received.
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        std::string idempotenceKey;
        std::string contentType;
        bool authorized = false;  // the authorization matched the shop's
    };

    PaymentProviderServer(std::string shopId, std::string secretKey);
    ~PaymentProviderServer();
    PaymentProviderServer(const PaymentProviderServer&) = delete;
    PaymentProviderServer& operator=(const PaymentProviderServer&) = delete;

    // "http://127.0.0.1:<port>".
    std::string BaseAddress() const;

    // The next creations answer this HTTP status with an error body (0: they work again).
    void FailCreation(int httpStatus);
    // The next creations wait this long before answering.
    void DelayCreation(std::chrono::milliseconds delay);
    // A payment that exists already (made in an earlier run) for the product.
    void AddPayment(const std::string& id, const std::string& productId);
    // The replies of the next read requests of the payment, in order; the last one repeats.
    void ScriptReplies(const std::string& id, std::vector<Reply> replies);

    std::vector<Request> Requests() const;
    // The number of read requests of the payment so far.
    int ReadCount(const std::string& id) const;
    // The ids of the payments created through the API, oldest first.
    std::vector<std::string> CreatedPayments() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform::Services
