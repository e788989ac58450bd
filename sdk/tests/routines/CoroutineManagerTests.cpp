/*
 * Steps frames by hand and checks when the coroutine host runs delayed callbacks, connection waits
 * and web requests. Callbacks leave their traces in ran_, answers_ and outcome_, which the tests
 * compare after a known number of frames. The delay tests depend only on the stepped frames, while
 * the request tests talk to a local HTTP server and so also wait in real time.
 */
#include "sdk/core/routines/CoroutineManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/tests/support/CorvaneFixture.h"
#include "sdk/tests/support/TinyHttpServer.h"

namespace Lanmere::Corvane::Core::Internal {
namespace {

class CoroutineManagerTest : public Tests::CorvaneFixture {
protected:
    CoroutineManagerTest() { Step(); }

    // One appended character for each run shows both order and repetition: "BA" means that B ran
    // before A and each ran once.
    std::function<void()> Mark(char c) {
        return [this, c] { ran_ += c; };
    }

    // Steps frames until the web request's callback came, for at most five seconds.
    void StepUntilAnswered() {
        // The deadline uses the real clock because the answer arrives through a real socket. A
        // request that never answers leaves answers_ empty after five seconds, so the test fails
        // instead of hanging.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (answers_.empty() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step(0.002);
        }
        // The loop ends on the first entry in answers_. The two extra frames come before the tests
        // look at outcome_, and they would also expose a second callback.
        StepFrames(2);
    }

    // Each body is appended, so a callback that came twice would show as two entries, while
    // outcome_ keeps only the latest result.
    CoroutineManager::Handle Fetch(std::string url, int timeout = 5) {
        return CoroutineManager::SendWebRequest(
            std::move(url), Listener<void(std::string)>::FromCallable([this](std::string body) { answers_.push_back(body); }),
            timeout,
            Listener<void(WebRequestOutcome)>::FromCallable([this](WebRequestOutcome outcome) { outcome_ = outcome; }));
    }

    std::string ran_;
    std::vector<std::string> answers_;
    std::optional<WebRequestOutcome> outcome_;
};

TEST_F(CoroutineManagerTest, FrameCountsOfZeroOrLessRunInsideTheCallAndOneRunsNextFrame) {
    CoroutineManager::InvokeAfterFrames(Mark('0'), 0);
    CoroutineManager::InvokeAfterFrames(Mark('-'), -3);
    CoroutineManager::InvokeAfterFrames(Mark('1'), 1);
    CoroutineManager::InvokeAfterFrames(Mark('2'), 2);
    // Counts 0 and -3 have already run, in call order, before any frame was stepped.
    EXPECT_EQ(ran_, "0-");
    Step();
    EXPECT_EQ(ran_, "0-1");
    Step();
    EXPECT_EQ(ran_, "0-12");
}

TEST_F(CoroutineManagerTest, RealTimeWaitsIgnoreTheTimeScaleAndStopMeansNever) {
    // Scaled time stands still from here on, so only waits on real time can end.
    App().SetTimeScale(0);
    CoroutineManager::InvokeAfterSecondsRealtime(Mark('A'), 0.5f);
    const auto stopped = CoroutineManager::InvokeAfterSecondsRealtime(Mark('S'), 0.5f);
    // The typed overload hands its extra argument to the callback: 7 arrives there and is appended
    // as "7".
    CoroutineManager::InvokeAfterSecondsRealtime<int>([this](int value) { ran_ += std::to_string(value); }, 7, 1.0f);
    CoroutineManager::Stop(stopped);
    // Four frames make 0.4 s, short of 0.5. The fifth reaches 0.5 and runs A, and five more reach
    // 1.0 and run 7. The stopped routine was due together with A, so an S would have shown by
    // then.
    StepFrames(4, 0.1);
    EXPECT_EQ(ran_, "");
    Step(0.1);
    EXPECT_EQ(ran_, "A");
    StepFrames(5, 0.1);
    EXPECT_EQ(ran_, "A7");
}

TEST_F(CoroutineManagerTest, TheConnectionRoutineWaitsForTheFlag) {
    CoroutineManager::InvokeAfterConnection(Mark('C'));
    StepFrames(3);
    EXPECT_EQ(ran_, "");
    ConnectionListener::CompareStatus(true);
    // Raising the flag runs nothing by itself; the waiting routine notices it on the next frame.
    EXPECT_EQ(ran_, "");
    Step();
    EXPECT_EQ(ran_, "C");
    // More frames with the flag still up must not run the callback again.
    StepFrames(3);
    EXPECT_EQ(ran_, "C");
    CoroutineManager::InvokeAfterConnection(Mark('N'));  // already reachable: at once
    EXPECT_EQ(ran_, "CN");
}

TEST_F(CoroutineManagerTest, OneHostRunsRoutinesAcrossSceneChanges) {
    App().Scenes().Register("Menu", [] {});
    CoroutineManager::InvokeAfterFrames(Mark('A'), 3);
    App().Scenes().LoadScene("Menu");
    // B is due on the second frame and A on the third, so "BA" shows that A's wait, begun before
    // the scene load, went on counting afterwards.
    CoroutineManager::InvokeAfterFrames(Mark('B'), 2);
    StepFrames(3);
    EXPECT_EQ(ran_, "BA");
    EXPECT_EQ(Platform::Engine::FindObjectsOfType<CoroutineManager>().size(), 1u);
    EXPECT_EQ(CoroutineManager::Instance().Name(), "CoroutineManager");
}

TEST_F(CoroutineManagerTest, ADestroyedHostEndsItsRoutinesAndIsMadeAgain) {
    CoroutineManager::InvokeAfterFrames(Mark('A'), 2);
    // A was due on the second frame. Its routine ends with the host, so three frames leave ran_
    // empty, and the next call creates a new host.
    Platform::Engine::GameObject::Destroy(CoroutineManager::Instance().GetGameObject());
    StepFrames(3);
    EXPECT_EQ(ran_, "");
    CoroutineManager::InvokeAfterFrames(Mark('B'), 1);
    Step();
    EXPECT_EQ(ran_, "B");
}

TEST_F(CoroutineManagerTest, AWebRequestHandsTheBodyToTheCallback) {
    Tests::TinyHttpServer server(200, "hello");
    Fetch(server.Url("/text"));
    StepUntilAnswered();
    EXPECT_EQ(answers_, std::vector<std::string>{"hello"});
    ASSERT_TRUE(outcome_);
    EXPECT_TRUE(outcome_->Succeeded);
    EXPECT_EQ(outcome_->StatusCode, 200);
}

TEST_F(CoroutineManagerTest, AFailureGivesTheEmptyTextOnceAndTheOutcomeTellsItFromAnEmptyBody) {
    std::string closedPort;
    {
        // The server exists only inside this block. Its port is closed again before the fetch, so
        // no HTTP answer arrives and the status code stays 0.
        Tests::TinyHttpServer gone(200, "");
        closedPort = gone.Url("/");
    }
    Fetch(closedPort);
    StepUntilAnswered();
    EXPECT_EQ(answers_, std::vector<std::string>{""});
    ASSERT_TRUE(outcome_);
    EXPECT_FALSE(outcome_->Succeeded);
    EXPECT_EQ(outcome_->StatusCode, 0);

    // StepUntilAnswered waits only while answers_ is empty; without this reset it would return on
    // the first round's answer.
    answers_.clear();
    outcome_.reset();
    Tests::TinyHttpServer empty(200, "");
    Fetch(empty.Url());
    StepUntilAnswered();
    EXPECT_EQ(answers_, std::vector<std::string>{""});
    ASSERT_TRUE(outcome_);
    EXPECT_TRUE(outcome_->Succeeded);
}

TEST_F(CoroutineManagerTest, AnErrorAnswerCountsAsAFailure) {
    Tests::TinyHttpServer server(404, "no such page");
    Fetch(server.Url("/missing"));
    StepUntilAnswered();
    // The text callback gets the empty text for a 404, and the page the server sent is found only
    // in the outcome's Body.
    EXPECT_EQ(answers_, std::vector<std::string>{""});
    ASSERT_TRUE(outcome_);
    EXPECT_FALSE(outcome_->Succeeded);
    EXPECT_EQ(outcome_->StatusCode, 404);
    EXPECT_EQ(outcome_->Body, "no such page");
}

TEST_F(CoroutineManagerTest, PlainHttpIsRefusedBeyondLoopback) {
    Fetch("http://203.0.113.7/config");  // a documentation address: nothing is sent to it
    StepUntilAnswered();
    // A refused address takes the same route as other failures: one empty text, with the reason in
    // the outcome.
    EXPECT_EQ(answers_, std::vector<std::string>{""});
    ASSERT_TRUE(outcome_);
    EXPECT_FALSE(outcome_->Succeeded);
    EXPECT_EQ(outcome_->Error, "Insecure connection not allowed");
}

TEST_F(CoroutineManagerTest, AFailingCallbackIsHandledBySafeInvoke) {
    Tests::TinyHttpServer server(200, "x");
    // The text listener throws, so answers_ is filled from the outcome listener here. Receiving
    // "x" proves that the exception did not keep the second listener from running.
    CoroutineManager::SendWebRequest(server.Url(),
                                     Listener<void(std::string)>::FromCallable(
                                         [](std::string) { throw std::runtime_error("callback broke"); }, "OnText"),
                                     5,
                                     Listener<void(WebRequestOutcome)>::FromCallable(
                                         [this](WebRequestOutcome outcome) { answers_.push_back(outcome.Body); }));
    StepUntilAnswered();
    EXPECT_EQ(answers_, std::vector<std::string>{"x"});
}

}  // namespace
}  // namespace Lanmere::Corvane::Core::Internal
