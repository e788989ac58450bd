#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Game {

// Stand-in for the presentation's background service, which is not built yet: it loads and
// downloads no pictures. It records each explore-background request (the picture's name and
// whether a completion callback came with it) and calls no callback.
class BackgroundService {
public:
    struct ExploreRequest {
        std::string name;    // the picture asked for
        bool hasCallback;    // a completion callback was given
    };

    virtual ~BackgroundService() = default;

    void LoadExploreBackground(const std::string& name, std::function<void()> callback) {
        exploreRequests_.push_back({name, static_cast<bool>(callback)});
    }

    const std::vector<ExploreRequest>& ExploreRequests() const { return exploreRequests_; }

private:
    std::vector<ExploreRequest> exploreRequests_;
};

}  // namespace Game
