#pragma once

#include <map>
#include <string>

#include "game/shell/version/VersionStatus.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The application versions this installation has run, by the engine's version text, with how each
// was met. Written as {"versionLog":{"<version>":<status number>}}.
struct VersionLog {
    std::map<std::string, VersionStatus> versionLog;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("versionLog", versionLog);
    }
};

}  // namespace Game
