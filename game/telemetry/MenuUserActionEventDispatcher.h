#pragma once

#include <optional>

#include "framework/context/Hooks.h"
#include "sdk/analytics/Analytics.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class MonoActionService;

// Sends the diary of a level the player backed out of when the app is then quit from the menu: the
// level's diary logger hands over its parameters at each back-out (the newest replaces the older),
// and a quit while the menu is the last loaded scene sends them as "user_action_log_complete" with
// app_close 1 appended, once. App-wide, eager; main thread only.
class MenuUserActionEventDispatcher final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    using Parameters = Lanmere::Corvane::GameData::Analytics::Parameters;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    void SetLastEventParams(const Parameters& eventParams) { _lastEventParams = eventParams; }
    bool HasLastEventParams() const { return _lastEventParams.has_value(); }

private:
    void OnApplicationQuit();

    MonoActionService* _monoActionService = nullptr;
    std::optional<Parameters> _lastEventParams;
    bool _following = false;
};

}  // namespace Game
