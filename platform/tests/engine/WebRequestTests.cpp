/*
 * Runs web requests against a real HTTP server on the loopback interface and checks how each one
 * ends: success, protocol error or connection error. The fixture binds the server, serves it from
 * a second thread and joins that thread at the end. A test configures a request, sends it, polls
 * until it is done and then reads result, status, body and error. Requests refused by their URL
 * need no server and are done when the send returns. The parameterised suite at the end checks by
 * itself which hosts count as loopback.
 */
#include "platform/engine/WebRequest.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace Platform::Engine {
namespace {

using namespace std::chrono_literals;

// A cpp-httplib server on 127.0.0.1, on a port the system picks, stopped when the test ends.
class WebRequestTest : public ::testing::Test {
protected:
    WebRequestTest() {
        // Echoes a request header, so the answer shows whether the header was sent; without it the
        // body is just "hello ".
        server_.Get("/text", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("hello " + request.get_header_value("X-Probe"), "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("not here", "text/plain");
        });
        // Answers later than the 1 s time-out and the 1400 ms limits used below, so a request that
        // waited for it would fail those checks.
        server_.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            std::this_thread::sleep_for(1500ms);
            response.set_content("late", "text/plain");
        });
        // Captures the fixture, not the port: the port is still 0 when this handler is registered
        // and is read when a request comes in.
        server_.Get("/downgrade", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("http://127.0.0.1:" + std::to_string(port_) + "/text");
        });
        server_.Put("/items", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("stored " + request.body, "text/plain");
        });
        // Binding comes before the thread starts, so the port is written before the serving thread
        // can read it and is known to the tests.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits up to about a second, in 1000 steps of 1 ms, for the server to accept requests.
        for (int i = 0; i < 1000 && !server_.is_running(); ++i) std::this_thread::sleep_for(1ms);
    }

    ~WebRequestTest() override {
        // Stopping makes the listening call return; joining first would wait for ever, and
        // destroying a thread that is still joinable ends the program.
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Waits for the request, for at most ten seconds.
    static void Await(const WebRequest& request) {
        // The steady clock does not jump when the system's time is set, so the limit holds.
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (!request.IsDone() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(1ms);
        // A fatal failure leaves just this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(request.IsDone());
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

TEST_F(WebRequestTest, AGetDeliversTheBodyWithItsHeaders) {
    auto request = WebRequest::Get(Url("/text"));
    request->SetRequestHeader("X-Probe", "there");
    // Before it is sent a request is not done, yet its result already reads as in progress.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Result(), WebRequestResult::InProgress);
    request->Send();
    Await(*request);
    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), "hello there");
    EXPECT_EQ(request->Error(), "");
}

TEST_F(WebRequestTest, AnErrorStatusIsAProtocolErrorWithItsBody) {
    auto request = WebRequest::Get(Url("/missing"));
    request->Send();
    Await(*request);
    // An answer did arrive, so status and body stay readable although the result is an error.
    EXPECT_EQ(request->Result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(request->ResponseCode(), 404);
    EXPECT_EQ(request->Text(), "not here");
}

TEST_F(WebRequestTest, APutSendsItsBody) {
    WebRequest request("PUT", Url("/items"));
    request.SetBody("{\"a\":1}");
    request.Send();
    Await(request);
    EXPECT_EQ(request.Result(), WebRequestResult::Success);
    EXPECT_EQ(request.Text(), "stored {\"a\":1}");
}

TEST_F(WebRequestTest, TheTimeOutEndsASlowAnswer) {
    auto request = WebRequest::Get(Url("/slow"));
    request->SetTimeout(1);
    const auto started = std::chrono::steady_clock::now();
    request->Send();
    Await(*request);
    // The limit lies between the time-out of 1 s and the answer after 1.5 s, so passing shows that
    // the time-out ended the request.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1400ms);
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Request timeout");
}

TEST_F(WebRequestTest, AClosedPortIsAConnectionError) {
    // A port that was free a moment ago: bound, then closed again.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0, which asks the system to pick a free one; getsockname then writes
    // the chosen port back here.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    // The port comes back in network byte order and must be turned round before it is printed into
    // the URL.
    const int closed = ntohs(address.sin_port);
    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(closed) + "/");
    request->Send();
    Await(*request);
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    // No HTTP answer came, so there is no status to report.
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_FALSE(request->Error().empty());
}

TEST_F(WebRequestTest, PlainHttpBeyondLoopbackAndOtherSchemesAreRefusedWithoutSending) {
    // A scheme in capitals is refused as well, and a loopback host does not excuse a scheme other
    // than HTTP.
    for (const char* url : {"http://203.0.113.7/config", "HTTP://example.invalid/", "ftp://127.0.0.1/file",
                            "file:///etc/hostname", "not a url"}) {
        auto request = WebRequest::Get(url);
        request->Send();
        // Checked without waiting: a refused request is already done when the send returns.
        EXPECT_TRUE(request->IsDone()) << url;
        EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError) << url;
    }
    auto insecure = WebRequest::Get("http://203.0.113.7/config");
    insecure->Send();
    EXPECT_EQ(insecure->Error(), "Insecure connection not allowed");
}

TEST_F(WebRequestTest, RedirectsAreFollowedOnlyToHttps) {
    auto request = WebRequest::Get(Url("/downgrade"));
    // The first URL passes as plain HTTP on loopback, but its redirect leads to plain HTTP again
    // and is not followed, even to the same server. Had it been, the body would be "hello ", as no
    // probe header is sent.
    request->Send();
    Await(*request);
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_NE(request->Text(), "hello ");
}

TEST_F(WebRequestTest, DestroyingOrAbortingARunningRequestEndsIt) {
    auto aborted = WebRequest::Get(Url("/slow"));
    aborted->Send();
    // Gives the request time to reach the slow handler, so that the abort meets it while it runs.
    std::this_thread::sleep_for(50ms);
    aborted->Abort();
    Await(*aborted);
    EXPECT_EQ(aborted->Error(), "Request aborted");

    const auto started = std::chrono::steady_clock::now();
    {
        // Leaves its scope while still running. The destructor must end the request without
        // waiting out the server's 1.5 s, or the limit below is passed.
        auto dropped = WebRequest::Get(Url("/slow"));
        dropped->Send();
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1400ms);
}

struct LoopbackCase {
    const char* url;
    bool loopback;
};

class WebRequestLoopbackTest : public ::testing::TestWithParam<LoopbackCase> {};

TEST_P(WebRequestLoopbackTest, LoopbackHostsAreRecognised) {
    EXPECT_EQ(WebRequest::IsLoopbackUrl(GetParam().url), GetParam().loopback) << GetParam().url;
}

// The whole 127 block counts, whatever the port, and so does a host name in capitals. The host is
// judged as a whole: a longer name that merely begins like a loopback host does not count.
INSTANTIATE_TEST_SUITE_P(
    Hosts, WebRequestLoopbackTest,
    ::testing::Values(LoopbackCase{"http://localhost:8080/x", true}, LoopbackCase{"http://127.0.0.1/", true},
                      LoopbackCase{"http://127.45.6.200:1/", true}, LoopbackCase{"http://[::1]:9000/", true},
                      LoopbackCase{"http://LOCALHOST/", true}, LoopbackCase{"http://128.0.0.1/", false},
                      LoopbackCase{"http://127.0.0.1.example.com/", false},
                      LoopbackCase{"http://localhost.example.com/", false}, LoopbackCase{"http://10.0.0.1/", false},
                      LoopbackCase{"https://example.com/", false}));

}  // namespace
}  // namespace Platform::Engine
