/*
 * Forwards bid requests to the header-bidding client and routes its answers back to the caller.
 * Each request turns its single callback into a success and a failure handler, picks the network
 * and ad size, and passes all of it to the client. The client is addressed by the slot id alone;
 * the ad unit id never reaches it and only comes back with the answer.
 */
#include "sdk/monetization/mediation/AmazonInterpreterAndroid.h"

#include <memory>
#include <utility>

#include "platform/engine/Screen.h"
#include "platform/services/HeaderBiddingClient.h"

namespace Lanmere::Corvane::Monetization::Internal {
namespace {

using Client = Platform::Services::HeaderBiddingClient;

Platform::Services::HeaderBiddingNetwork NetworkOf(Mediations mediation) {
    // Every value other than LevelPlay falls to the primary mediation, including one added to
    // Mediations later.
    return mediation == Mediations::LevelPlay ? Platform::Services::HeaderBiddingNetwork::LevelPlay
                                              : Platform::Services::HeaderBiddingNetwork::PrimaryMediation;
}

// The add-on's two answers, each handing its object to the callback with the request's ad unit.
std::pair<Client::Success, Client::Failure> Answers(std::string_view adUnit, BaseAmazonInterpreter::Callback callback) {
    // Both handlers need the same callback, and std::function requires copyable captures, so it is
    // moved into shared ownership and freed with the last handler.
    auto shared = std::make_shared<BaseAmazonInterpreter::Callback>(std::move(callback));
    // An owned copy, because the view's text may be gone by the time the answer arrives.
    const std::string unit(adUnit);
    Client::Success success = [shared, unit](const Platform::Services::HeaderBiddingResponse& response) {
        // Calling an empty std::function would throw, so an answer without a callback is dropped.
        if (*shared) (*shared)(unit, std::string(BaseAmazonInterpreter::AMAZON_RESPONSE_KEY), std::any(response));
    };
    Client::Failure failure = [shared, unit](const Platform::Services::HeaderBiddingError& error) {
        if (*shared) (*shared)(unit, std::string(BaseAmazonInterpreter::AMAZON_ERROR_KEY), std::any(error));
    };
    return {std::move(success), std::move(failure)};
}

}  // namespace

void AmazonInterpreterAndroid::Initialize(std::string_view key) { Client::Initialize(key); }

bool AmazonInterpreterAndroid::IsInitialized() { return Client::IsInitialized(); }

void AmazonInterpreterAndroid::RequestBanner(std::string_view adUnit, std::string_view uuid, Callback callback,
                                             bool isLeader, Mediations mediation) {
    auto [success, failure] = Answers(adUnit, std::move(callback));
    Client::RequestBanner(uuid, isLeader ? 728 : 320, isLeader ? 90 : 50, NetworkOf(mediation), std::move(success),
                          std::move(failure));
}

void AmazonInterpreterAndroid::RequestVideoAd(std::string_view adUnit, std::string_view uuid, Callback callback,
                                              Mediations mediation) {
    const int width = Platform::Engine::Screen::Width();
    const int height = Platform::Engine::Screen::Height();
    auto [success, failure] = Answers(adUnit, std::move(callback));
    Client::RequestVideo(uuid, width, height, NetworkOf(mediation), std::move(success), std::move(failure));
}

}  // namespace Lanmere::Corvane::Monetization::Internal
