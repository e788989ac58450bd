#pragma once

#include <memory>
#include <string>

#include "game/ui/popups/BaseViewController.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine { class RectTransform; }

namespace Game {

class ColorProvider;
class GameplayFeedbackMessageView;
class IStreakStatus;
class PlayerInventory;
struct FeedbackMessageConfig;
struct FeedbackMessageEvent;
struct GameplayFeedbackMessageModel;
struct NewGameEvent;

// The praise ribbons over the word preview. At each new level it takes the remote
// "feedback_message_config"; at each FeedbackMessageEvent it decides whether the found word earns a
// ribbon (the feature on, the word long enough, a seed or last word unless every word counts, and no
// last-word ribbon while the streak runs and today's is not achieved yet) and whether it is golden
// (only a last word, from the configured level on; a last word that is not the seed earns nothing
// below that level), then opens a ribbon with the text of "Ribbon1" to "Ribbon7". Before the first
// level of the scene there is no configuration, and no ribbon. The handler switches the record's
// golden flag on before it decides, so the fetched value never turns golden ribbons off.
//
// Not a popup: no fade, no buttons, the banner left alone, on the UI layer, one ribbon at a time
// (an event while one shows opens nothing). The word preview's rectangle is the wheel's, bound by
// the wheel installer under WORD_PREVIEW_ID; the other services are the project's. A service of the
// wheel's context; main thread only.
class GameplayFeedbackMessageViewController final : public BaseViewController<GameplayFeedbackMessageView> {
    using Base = BaseViewController<GameplayFeedbackMessageView>;

public:
    static constexpr const char* MESSAGE_TEXT = "Ribbon";
    static constexpr int MESSAGE_VARIATION_COUNT = 7;
    static constexpr const char* WORD_PREVIEW_ID = "WordPreview";
    static constexpr Platform::Engine::Color GOLDEN_RIBBON_COLOR{0.3f, 0.25f, 0.078f, 1};

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return false; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    bool HidesBanner() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }
    Game::ViewType ViewType() const override;
    Game::SortingLayerType SortingLayerType() const override;

    void Initialize() override;
    void Dismiss() override;

    // The model of the next ribbon (a fresh message drawn at each call).
    GameplayFeedbackMessageModel GetModel();
    bool IsGolden() const { return _isGolden; }
    const std::shared_ptr<FeedbackMessageConfig>& Config() const { return _config; }

protected:
    void OnBuild() override;

private:
    void OnNewGame(const NewGameEvent& event);
    void OnFeedbackMessage(const FeedbackMessageEvent& event);

    PlayerInventory* _playerInventory = nullptr;
    ColorProvider* _colorProvider = nullptr;
    IStreakStatus* _streakService = nullptr;
    Platform::Engine::RectTransform* _previewRectTransform = nullptr;
    std::shared_ptr<FeedbackMessageConfig> _config;
    bool _isGolden = false;
};

}  // namespace Game
