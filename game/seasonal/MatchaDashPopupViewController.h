#pragma once

#include <functional>
#include <string>

#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine {
class Camera;
}  // namespace Platform::Engine

namespace Game {

class AvatarRenderTextureService;
class GameIconConfig;
class IMatchaDashPopupView;
class MatchaDashService;
class PublicRelationsService;
struct MatchaDashPopupViewModel;
struct OpenMatchaDashPopupEvent;
struct VFXConfig;

// The dash event's popup, registered by the menu. OpenMatchaDashPopupEvent (the dash button, its
// one forced opening) opens it through the view queue, keeping the opener's close callback.
// Building reads the service first (the progress last seen, now and to reach, the claim, the first
// reward and its icon), fills the view (the title, a description by the event's state, one of two
// at random, the time left to midnight, the card's "current/target" and level text with the
// target for "@") and then records the visit, which makes the current progress the seen one. The
// card's completion animation pays the goods; their bus events and counter animations wait for the
// close, which unloads the animated background, closes, runs the opener's callback, sends the held
// events and raises MatchaDashPopupClosedEvent. Main thread only.
class MatchaDashPopupViewController final : public BasePopupViewController<IMatchaDashPopupView> {
    using Base = BasePopupViewController<IMatchaDashPopupView>;

public:
    static constexpr const char* MATCHA_TITLE_KEY = "MatchaPopupTitle";
    static constexpr const char* MATCHA_DESC_NOT_STARTED_KEY = "MatchaPopupDescNotStarted";
    static constexpr const char* MATCHA_DESC_IN_PROGRESS_KEY = "MatchaPopupDescInProgress";
    static constexpr const char* MATCHA_DESC_COMPLETE_KEY = "MatchaPopupDescComplete";
    static constexpr const char* LEVEL_PROGRESS_DESC_KEY = "DailyQuestLevel";
    static constexpr const char* CLOSE_TEXT_KEY = "CloseText";
    static constexpr const char* CONTINUE_TEXT_KEY = "ContinueText";

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return false; }
    bool hasFade() const override { return false; }
    bool HasCloseButton() const override { return true; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 0; }

    // Whether the popup opens when asked: it is built.
    bool CanOpen() const { return true; }

    // The description's key by the event's state, with the variant (0 or 1) appended.
    std::string GetDescriptionKey(int variant) const;
    MatchaDashPopupViewModel GetViewModel();

    int openings = 0;   // OpenMatchaDashPopupEvent handled

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::MatchaDashPopup; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override {}
    void OnBuild() override;
    void OnClose() override;

private:
    void OnOpened(const OpenMatchaDashPopupEvent& event);
    void SetupView();
    std::string GetDescriptionText() const;

    std::function<void()> _onCloseCallback;
    MatchaDashService* _matchaDashService = nullptr;
    PublicRelationsService* _publicRelationsService = nullptr;
    AvatarRenderTextureService* _avatarRenderTextureService = nullptr;
    GameIconConfig* _gameIconConfig = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    Platform::Engine::Camera* _mainCamera = nullptr;
};

}  // namespace Game
