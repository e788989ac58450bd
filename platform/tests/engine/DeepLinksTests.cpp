/*
 * Follows the deep link state from a start link through two activations: AbsoluteUrl gives the
 * latest link, and listeners hear only activations.
 */
#include "platform/engine/DeepLinks.h"

#include <gtest/gtest.h>

#include <vector>

namespace Platform::Engine {
namespace {

TEST(DeepLinks, StartLinkIsKeptAndArrivingLinksReachTheListeners) {
    // The link is process-wide state, so it is cleared before and after the test.
    DeepLinks::ResetForTests();
    DeepLinks::SetStartUrl("sovi://start");
    std::vector<std::string> seen;
    {
        Subscription subscription = DeepLinks::OnActivated([&](const std::string& url) { seen.push_back(url); });
        EXPECT_EQ(DeepLinks::AbsoluteUrl(), "sovi://start");
        EXPECT_TRUE(seen.empty()) << "the start link raises no event";
        DeepLinks::Activate("sovi://later");
        EXPECT_EQ(DeepLinks::AbsoluteUrl(), "sovi://later");
    }
    // The subscription ended with its scope, so this link is not recorded in the list.
    DeepLinks::Activate("sovi://after");
    EXPECT_EQ(seen, std::vector<std::string>{"sovi://later"});
    DeepLinks::ResetForTests();
    EXPECT_EQ(DeepLinks::AbsoluteUrl(), "");
}

}  // namespace
}  // namespace Platform::Engine
