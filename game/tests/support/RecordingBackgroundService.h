#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/presentation/BackgroundService.h"

namespace Game::Tests {

// The background service seen from its callers: it loads no pictures and records, in call order,
// the scene backgrounds asked for (whose callback runs at once with no picture), the pictures handed
// to the view, the download checks and the gallery pictures asked for (with whether a callback came).
// The check with a callback answers backgroundsDownloaded; when that is false it keeps the callback
// until a test delivers the download with DeliverDownload.
class RecordingBackgroundService final : public BackgroundService {
public:
    struct ExploreRequest {
        std::string name;
        bool hasCallback = false;
    };
    using BackgroundService::LoadExploreBackground;

    // It follows nothing.
    void Initialize() override {}
    void Dismiss() override {}

    void LoadBackground(const std::string& name, const OnLoaded& onLoaded) override {
        loadedBackgrounds.push_back(name);
        if (onLoaded) onLoaded(nullptr);
    }
    void SetViewHandlerBackground(const Picture& /*sprite*/) override { ++viewBackgroundsSet; }
    void CheckBackgroundDownloadStatus(const std::string& name) override { downloadChecks.push_back(name); }
    bool CheckBackgroundDownloadStatus(const std::string& name, const OnLoaded& onLoaded) override {
        downloadChecks.push_back(name);
        if (!backgroundsDownloaded) pendingDownload_ = onLoaded;
        return backgroundsDownloaded;
    }
    void DeliverDownload(const Picture& picture) {
        if (auto callback = std::exchange(pendingDownload_, nullptr)) callback(picture);
    }
    std::pair<bool, Picture> LoadExploreBackground(const std::string& name, OnLoaded onLoaded) override {
        exploreRequests_.push_back({name, static_cast<bool>(onLoaded)});
        return {false, nullptr};
    }
    const std::vector<ExploreRequest>& ExploreRequests() const { return exploreRequests_; }

    std::vector<std::string> loadedBackgrounds;
    int viewBackgroundsSet = 0;
    std::vector<std::string> downloadChecks;
    bool backgroundsDownloaded = true;

private:
    std::vector<ExploreRequest> exploreRequests_;
    OnLoaded pendingDownload_;
};

}  // namespace Game::Tests
