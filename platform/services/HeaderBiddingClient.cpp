/*
 * Answers bid requests from a table of prices per slot. A request is written to the record and
 * kept in the shared state, its bid is looked up at once, and one of the two callbacks is queued
 * through ServiceAnswers. Initialisation ends through the same queue. A generation number in the
 * state ties each queued answer to the state that made it, and ResetForTests raises that number.
 */
#include "platform/services/HeaderBiddingClient.h"

#include <map>
#include <utility>

#include "platform/services/ServiceAnswers.h"

namespace Platform::Services {
namespace {

struct HeaderBiddingState {
    bool started = false;
    bool initialized = false;
    bool initializes = true;
    std::map<std::string, double, std::less<>> bids;
    std::vector<HeaderBiddingRequest> requests;
    int generation = 0;
};

HeaderBiddingState& TheHeaderBiddingState() {
    static HeaderBiddingState state;
    return state;
}

// Queues an answer that runs only if no reset came in between: one queued under generation 3 is
// dropped once ResetForTests has made it 4.
void Later(std::function<void()> answer) {
    ServiceAnswers::EnsureHost();
    const int generation = TheHeaderBiddingState().generation;
    ServiceAnswers::Post([generation, answer = std::move(answer)] {
        if (TheHeaderBiddingState().generation == generation) answer();
    });
}

void Request(HeaderBiddingRequest request, HeaderBiddingClient::Success onSuccess, HeaderBiddingClient::Failure onFailure) {
    HeaderBiddingClient::Record().Write(JsonLine(request.video ? "request_video" : "request_banner")
                                            .Text("slot", request.slotId)
                                            .Integer("width", request.width)
                                            .Integer("height", request.height));
    HeaderBiddingState& state = TheHeaderBiddingState();
    state.requests.push_back(request);
    // The outcome is fixed here, not when the answer runs. A SetBid between the request and its
    // answer changes only later requests.
    const auto bid = state.bids.find(request.slotId);
    if (bid == state.bids.end()) {
        Later([onFailure = std::move(onFailure)] {
            if (onFailure) onFailure(HeaderBiddingError{204, "no bid"});
        });
        return;
    }
    HeaderBiddingResponse response{request.slotId, request.width, request.height, bid->second};
    Later([response = std::move(response), onSuccess = std::move(onSuccess)] {
        if (onSuccess) onSuccess(response);
    });
}

}  // namespace

ServiceRecord& HeaderBiddingClient::Record() {
    static ServiceRecord record("header_bidding.jsonl");
    return record;
}

void HeaderBiddingClient::Install(const std::filesystem::path& dataFolder) { Record().Open(dataFolder); }

void HeaderBiddingClient::Uninstall() {
    ResetForTests();
    Record().Open(std::nullopt);
}

void HeaderBiddingClient::Initialize(std::string_view appKey) {
    Record().Write(JsonLine("initialize").Boolean("empty_key", appKey.empty()));
    HeaderBiddingState& state = TheHeaderBiddingState();
    // Each call is recorded, but only the first one since a reset starts anything.
    if (state.started) return;
    state.started = true;
    // The started flag is already set here, so allowing initialisation afterwards does not let a
    // second Initialize finish it; a reset is needed first.
    if (!state.initializes) return;
    Later([] { TheHeaderBiddingState().initialized = true; });
}

bool HeaderBiddingClient::IsInitialized() { return TheHeaderBiddingState().initialized; }

void HeaderBiddingClient::RequestBanner(std::string_view slotId, int width, int height, HeaderBiddingNetwork network,
                                        Success onSuccess, Failure onFailure) {
    Request({std::string(slotId), width, height, false, network}, std::move(onSuccess), std::move(onFailure));
}

void HeaderBiddingClient::RequestVideo(std::string_view slotId, int width, int height, HeaderBiddingNetwork network,
                                       Success onSuccess, Failure onFailure) {
    Request({std::string(slotId), width, height, true, network}, std::move(onSuccess), std::move(onFailure));
}

void HeaderBiddingClient::SetBid(std::string_view slotId, std::optional<double> price) {
    auto& bids = TheHeaderBiddingState().bids;
    if (price) {
        bids[std::string(slotId)] = *price;
    } else if (const auto found = bids.find(slotId); found != bids.end()) {
        bids.erase(found);
    }
}

void HeaderBiddingClient::SetInitializes(bool initializes) { TheHeaderBiddingState().initializes = initializes; }

// The reference is to the live list, which grows with each request and is emptied by a reset.
const std::vector<HeaderBiddingRequest>& HeaderBiddingClient::Requests() { return TheHeaderBiddingState().requests; }

void HeaderBiddingClient::ResetForTests() {
    HeaderBiddingState& state = TheHeaderBiddingState();
    // The number must outlive the reset: starting again at 0 could make answers queued before it
    // match the new state.
    const int generation = state.generation + 1;
    state = HeaderBiddingState{};
    state.generation = generation;
}

}  // namespace Platform::Services
