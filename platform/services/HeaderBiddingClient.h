#pragma once

// Stand-in for the header-bidding add-on of the primary mediation SDK: it asks bidders for a price
// for one ad slot before the mediation loads, and its answer travels to the mediation as an opaque
// object. Nothing leaves the machine: the bids are what tests set per slot (SetBid; a slot without
// one answers with an error), and every call is written to "header_bidding.jsonl" in the data folder
// once the record is open. Like the real add-on it answers on the main thread later than the call,
// at the next frame (through ServiceAnswers); its initialisation ends at the next frame too, or never
// when a test says so. Main thread.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ServiceRecord.h"

namespace Platform::Services {

// Which mediation the bid is for.
enum class HeaderBiddingNetwork { PrimaryMediation = 0, LevelPlay = 1 };

struct HeaderBiddingResponse {
    std::string slotId;
    int width = 0;
    int height = 0;
    double price = 0;  // US dollars per thousand impressions
};

struct HeaderBiddingError {
    int code = 0;
    std::string message;
};

// One request the add-on was asked for (tests).
struct HeaderBiddingRequest {
    std::string slotId;
    int width = 0;
    int height = 0;
    bool video = false;
    HeaderBiddingNetwork network = HeaderBiddingNetwork::PrimaryMediation;
};

class HeaderBiddingClient {
public:
    HeaderBiddingClient() = delete;

    using Success = std::function<void(const HeaderBiddingResponse&)>;
    using Failure = std::function<void(const HeaderBiddingError&)>;

    static void Install(const std::filesystem::path& dataFolder);
    static void Uninstall();

    static void Initialize(std::string_view appKey);
    static bool IsInitialized();
    // A bid request of a banner or video slot of that size; exactly one of the two answers runs.
    static void RequestBanner(std::string_view slotId, int width, int height, HeaderBiddingNetwork network,
                              Success onSuccess, Failure onFailure);
    static void RequestVideo(std::string_view slotId, int width, int height, HeaderBiddingNetwork network,
                             Success onSuccess, Failure onFailure);

    // Tests: the slot's bid (none: the slot answers "no bid").
    static void SetBid(std::string_view slotId, std::optional<double> price);
    // Tests: false keeps the add-on from ever finishing its initialisation.
    static void SetInitializes(bool initializes);
    static const std::vector<HeaderBiddingRequest>& Requests();
    static ServiceRecord& Record();
    static void ResetForTests();
};

}  // namespace Platform::Services
