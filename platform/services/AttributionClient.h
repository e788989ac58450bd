#pragma once

// Stand-in for the client of an install-attribution service. Nothing leaves the machine: every call
// is written to "attribution.jsonl" in the data folder. The developer key and app id are taken for
// set-up but never written: the record only says whether each was given.
//
// Like the real client it reports the campaign that brought the install (conversion data) to the
// receiver named at set-up; the receiver is called on the caller's thread, as the real client's
// messages reach the app's main thread. It has an install id of its own, made at the first use and
// kept in "attribution_id" in the data folder. Events sent before Start are held by the client and
// go out, in order, when it starts.
//
// What tests can set: the install id (SetInstallId: it replaces the kept one until Uninstall),
// DeliverConversionData (the map as the client parses it: value texts, none for null),
// Install/Uninstall. Record() gives the lines written; Host(), IsStarted() and friends give what the
// client was told.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/ServiceRecord.h"

namespace Platform::Services {

class AttributionClient {
public:
    AttributionClient() = delete;

    using ConversionMap = std::map<std::string, std::optional<std::string>>;
    using TextMap = std::map<std::string, std::string>;

    static void Install(const std::filesystem::path& dataFolder);
    static void Uninstall();
    static bool IsPresent();

    static void SetHost(std::string_view prefix, std::string_view name);
    static void SetDebug(bool on);
    static void Setup(std::string_view devKey, std::string_view appId, std::function<void(ConversionMap)> receiver);
    static void EnableTCFDataCollection(bool on);
    static void SetOutOfStore(std::string_view storeName);
    static void WaitForATTUserAuthorization(int seconds);
    static void Start();
    // The install's id; "" while the client is not installed.
    static std::string GetInstallId();
    static void SendEvent(std::string_view name, const std::optional<TextMap>& values);
    static void LogAdRevenue(std::string_view network, int mediationCode, std::string_view currency, double revenue,
                             const TextMap& extra);

    // Tests.
    static void SetInstallId(std::string id);
    static void DeliverConversionData(ConversionMap data);
    static std::pair<std::string, std::string> Host();
    static bool IsStarted();
    static bool IsSetUp();
    static std::optional<std::string> OutOfStore();
    static ServiceRecord& Record();
};

}  // namespace Platform::Services
