#pragma once

#include <span>
#include <string>
#include <utility>

#include "sdk/analytics/ScreenInternal.h"

namespace Lanmere::Corvane::GameData {

// The SDK's fixed screen names, shared by every game on the SDK: the screen of each ad break and
// the "screen" parameter of the ad events. The eighteen instances are made together, in the order
// of All(), the first time any of them is asked for, and live for the whole process; they are
// compared by identity and reported by their text. DailyChallenge reports "DailyMeta".
class ScreenName final : public ScreenInternal {
public:
    ScreenName(const ScreenName&) = delete;
    ScreenName& operator=(const ScreenName&) = delete;

    static const ScreenName& Menu();
    static const ScreenName& Game();
    static const ScreenName& GameOver();
    static const ScreenName& QuitGame();
    static const ScreenName& SelectableGift();
    static const ScreenName& LevelSuccess();
    static const ScreenName& FortuneWheel();
    static const ScreenName& ExtraWord();
    static const ScreenName& Pause();
    static const ScreenName& Settings();
    static const ScreenName& Shop();
    static const ScreenName& Profile();
    static const ScreenName& Leaderboard();
    static const ScreenName& Achievements();
    static const ScreenName& DailyChallenge();
    static const ScreenName& Tournament();
    static const ScreenName& Tutorial();
    static const ScreenName& Background();

    // Every instance, in the order they are made.
    static std::span<const ScreenName* const> All();

private:
    friend struct ScreenNameTable;
    explicit ScreenName(std::string name) : ScreenInternal(std::move(name)) {}
};

}  // namespace Lanmere::Corvane::GameData
