#pragma once

#include "game/ui/buttons/RoundedButtonView.h"
#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"

namespace Game {

struct LevelDifficultyBadgeModel;
struct PlayButtonBadgeColorModel;

// The daily-puzzle screen's play pill with its solved badge. SetupSolvedStateBadge writes and
// colours the badge (its width the text's preferred width + 16) and marks the pill solved without
// showing or hiding the badge; PlayBadgeAnim pops the badge only once the pill is solved.
class DailyPlayButtonView : public Platform::Engine::Cloneable<DailyPlayButtonView, RoundedButtonView> {
public:
    static constexpr float BADGE_TEXT_PADDING = 16;

    void SetupSolvedStateBadge(const LevelDifficultyBadgeModel& model, const PlayButtonBadgeColorModel& colors);
    void DisableBadge();
    void PlayBadgeAnim(float delay);
    bool IsSolved() const { return _isSolved; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* solvedText = nullptr;
    Platform::Engine::Image* badgeImage = nullptr;
    Platform::Engine::Image* strokeImage = nullptr;
    Platform::Tween::EaseFunction hardBadgeAnimationCurve;

protected:
    // The solved text's preferred width as the text facility measures it; 0 without a text.
    virtual float SolvedTextPreferredWidth() const;

private:
    bool _isSolved = false;
};

}  // namespace Game
