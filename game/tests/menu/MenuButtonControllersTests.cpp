/*
 * Checks the menu's mini-game, profile and koi buttons by driving their controllers and comparing
 * what reaches the view. Recording views turn the calls they receive into short strings in one
 * ordered list, so a single comparison covers both the calls and their order. The mini-game and
 * profile controllers are resolved from a menu scene above the project's services, while the koi
 * controller is built directly on its view. Tests set up the inventory first, then enter the menu,
 * step frames past the delays and clear the list between phases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/TempleStoneItem.h"
#include "game/menu/MiniGameButtonController.h"
#include "game/menu/ProfileButtonController.h"
#include "game/menu/ProfileColorConfigProvider.h"
#include "game/profile/ProfileService.h"
#include "game/minigame/MiniGameService.h"
#include "game/shell/events/EventRegistration.h"
#include "game/shell/session/SessionRefreshService.h"
#include "game/tests/support/GameFixture.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/IKoiCollectionButtonView.h"
#include "game/ui/buttons/IMiniGameButtonView.h"
#include "game/ui/buttons/KoiCollectionButtonController.h"
#include "game/ui/buttons/KoiCollectionButtonModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game::Tests {
namespace {

using Platform::Engine::GameObject;

// A mini-game button that notes what its controller asks; the token flight ends when the test says.
class RecordingMiniGameView final : public Platform::Engine::Cloneable<RecordingMiniGameView, BaseDoubleIconButtonView>,
                                    public IMiniGameButtonView {
public:
    void UpdateStoneCount(int count) override { calls.push_back("count " + std::to_string(count)); }
    void BellAppearAnimation() override { calls.push_back("bell appear"); }
    void BellIdleAnimation() override { calls.push_back("bell idle"); }
    void AnimateAvatarToken(int reward, std::function<void()> onComplete) override {
        calls.push_back("token +" + std::to_string(reward));
        // The callback is kept, not run, so whatever the controller does after the flight waits
        // until a test calls tokenEnd. It is empty before the first flight, and calling an empty
        // std::function throws; a second flight would replace the first one's callback.
        tokenEnd = std::move(onComplete);
    }
    void SetBadgeActive(bool active) override { calls.push_back(active ? "badge on" : "badge off"); }

    std::vector<std::string> calls;
    std::function<void()> tokenEnd;
};

// Notes the koi button's calls in order. SetBadgeActive and ToggleBadge get different words, so a
// test can tell a badge set directly from one shown with its animation.
class RecordingKoiView final : public Platform::Engine::Cloneable<RecordingKoiView, BaseDoubleIconButtonView>,
                               public IKoiCollectionButtonView {
public:
    void SetKoiCountText(const std::string& text) override { calls.push_back("count " + text); }
    void SetBadgeActive(bool active) override { calls.push_back(active ? "badge on" : "badge off"); }
    void ToggleBadge(bool on) override { calls.push_back(on ? "toggle on" : "toggle off"); }
    using BaseDoubleIconButtonView::AnimateButtonIntro;
    // The using declaration above keeps the base's other overloads of this name visible, which
    // this override would otherwise hide. The three actions are dropped, so nothing passed as a
    // callback runs in these tests.
    void AnimateButtonIntro(const VFXConfig*, const AnimationConfig*, const BaseButtonModel::Action&,
                            const BaseButtonModel::Action&, const BaseButtonModel::Action&) override {
        calls.push_back("intro");
    }
    std::vector<std::string> calls;
};

// Puts a TView on a new GameObject that already has a RectTransform. The view belongs to that
// object, so callers hold just a reference or raw pointer and never delete it.
template <class TView>
TView& MakeView(const char* name) {
    auto& object = GameObject::Create(name);
    object.AddComponent<Platform::Engine::RectTransform>();
    return object.AddComponent<TView>();
}

// The menu's own controllers over the mini-game's and the profile palette's stand-ins.
class MenuButtonControllersTest : public GameFixture {
protected:
    // These services sit in the project context, so a test can fill the inventory and the
    // mini-game's state before any menu scene exists.
    void InstallProject(Context& context) override {
        context.Register<PlayerInventory>().FromNew();
        context.Register<SessionRefreshService>().FromNew();
        context.Register<MiniGameService>().FromNew();
        EventRegistration::Register(context, EventScope::App);
    }

    // Call this after the stones are in place and before touching view_. It creates the view,
    // installs the menu scene around it and returns the scene's controller.
    MiniGameButtonController& EnterMenu() {
        view_ = &MakeView<RecordingMiniGameView>("MiniGameButton");
        // A local copy lets the lambda capture the pointer by value instead of capturing the
        // fixture.
        auto* view = view_;
        MakeScene([view](Context& context) {
            context.Register<ProfileColorConfigProvider>().FromNew();
            context.Register<MiniGameButtonController>().FromNew().WithArguments(static_cast<BaseDoubleIconButtonView*>(view)).NonLazy();
        }, "Menu");
        return Resolve<MiniGameButtonController>();
    }

    // Null until EnterMenu has run.
    RecordingMiniGameView* view_ = nullptr;
};

TEST_F(MenuButtonControllersTest, NewTempleStonesShowTheOldCountThenTheTokenAfterASplitSecondAndEndOnTheNewCount) {
    auto& service = Resolve<MiniGameService>();
    auto& player = Resolve<PlayerInventory>();
    player.Add<TempleStoneItem>(5, "test");
    // Marks 5 as the count already shown, so the 3 stones added next become the difference: 8 - 5
    // = 3, the number the token carries.
    service.UpdateDisplayedStoneCount();
    player.Add<TempleStoneItem>(3, "test");   // 8 stones: the first stage (6) can be played
    auto& button = EnterMenu();
    EXPECT_EQ(button.Priority(), 4);
    button.OnMenuFadeIn();
    EXPECT_EQ(view_->calls, (std::vector<std::string>{"count 5"})) << "the old count at once";
    // 30 frames of 0.019 s make 0.57 s, just short of the 0.6 s delay; the 5 frames after them
    // bring it to 0.665 s, just past it.
    StepFrames(30, 0.019);
    EXPECT_EQ(view_->calls.size(), 1u) << "nothing before 0.6 s";
    StepFrames(5, 0.019);
    ASSERT_EQ(view_->calls.size(), 2u);
    EXPECT_EQ(view_->calls[1], "token +3");
    // Ending the flight runs the rest within this call: the count and the bell are expected
    // without another frame.
    view_->tokenEnd();
    EXPECT_EQ(view_->calls, (std::vector<std::string>{"count 5", "token +3", "count 8", "bell appear"}))
        << "the new count, then the bell's first appearance";
    EXPECT_EQ(service.RuntimeData().lastDisplayedStoneCount, 8);

    // Back again without new stones: no token; the count is marked shown and, 0.6 s later, the bell
    // that appeared before swings while it is still due.
    view_->calls.clear();
    player.Add<TempleStoneItem>(-1, "test");   // spent while away: no delta, shown as it is
    // With 7 stones the fade-in records the new count at once but sends the view no count text, so
    // the list stays empty until the delay is over. Seven still covers the first stage's 6, which
    // keeps the bell due.
    button.OnMenuFadeIn();
    EXPECT_EQ(service.RuntimeData().lastDisplayedStoneCount, 7);
    EXPECT_TRUE(view_->calls.empty());
    StepFrames(35, 0.019);
    EXPECT_EQ(view_->calls, (std::vector<std::string>{"badge on", "bell idle"}));
    service.AcknowledgeBell();
    view_->calls.clear();
    button.OnMenuFadeIn();
    StepFrames(35, 0.019);
    EXPECT_TRUE(view_->calls.empty()) << "an acknowledged bell is not due";
}

TEST_F(MenuButtonControllersTest, TheBellAppearsOnceAndSwingsAfterwardsAndThePopupsCloseRefreshesItsBadge) {
    auto& service = Resolve<MiniGameService>();
    Resolve<PlayerInventory>().Add<TempleStoneItem>(6, "test");   // the first stage's cost
    auto& button = EnterMenu();
    // Having exactly the cost is enough. The first check plays the appearance and remembers it in
    // the service, which is why the second check gives the badge and the idle swing instead.
    button.CheckBellAnimation();
    EXPECT_EQ(view_->calls, (std::vector<std::string>{"bell appear"}));
    EXPECT_TRUE(service.HasBellAppeared());
    button.CheckBellAnimation();
    EXPECT_EQ(view_->calls, (std::vector<std::string>{"bell appear", "badge on", "bell idle"}));

    view_->calls.clear();
    button.RefreshBell();
    EXPECT_EQ(view_->calls, (std::vector<std::string>{"badge on", "bell idle"}));
    // The stones still cover the cost here, so it is the unfinished board alone that turns the
    // badge off.
    MiniGameBoardState board;   // a paid board of the first stage, not played out
    board.movesRemaining = 3;
    service.UpdateBoardState(board);
    view_->calls.clear();
    button.RefreshBell();
    EXPECT_EQ(view_->calls, (std::vector<std::string>{"badge off"})) << "a board in progress needs no bell";
    view_->calls.clear();
    // Besides writing the text, this records 6 as the displayed count, so a later fade-in would
    // measure new stones from there.
    button.UpdateStoneDisplay();
    EXPECT_EQ(view_->calls, (std::vector<std::string>{"count 6"}));
    EXPECT_EQ(service.RuntimeData().lastDisplayedStoneCount, 6);

    EXPECT_FALSE(button.ShouldConsiderForPlacement()) << "a shown button has its slot anyway";
    view_->GetGameObject().SetActive(false);
    EXPECT_TRUE(button.ShouldConsiderForPlacement()) << "a hidden one keeps it";
}

TEST_F(MenuButtonControllersTest, AnAvatarChangeReplacesTheProfileIconAtOnce) {
    auto& view = MakeView<BaseDoubleIconButtonView>("ProfileButton");
    view.frontIconImage = &view.GetGameObject().AddComponent<Platform::Engine::Image>();
    auto* viewPointer = &view;
    auto icon = Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Circle(16));
    auto palettes = std::make_shared<ProfileColorConfig>();
    // Palette 0 is left without an icon and palette 1 gets one, so choosing index 1 is a visible
    // change.
    palettes->Palettes.resize(2);
    palettes->Palettes[1].Icon = icon;
    // Converted to a pointer to const before the capture, so that is the type handed to the
    // provider as its argument.
    std::shared_ptr<const ProfileColorConfig> config = palettes;
    MakeScene([viewPointer, config](Context& context) {
        EventRegistration::Register(context, EventScope::Menu);
        context.Register<ProfileService>().FromNew();
        context.Register<ProfileColorConfigProvider>().FromNew().WithArguments(config);
        context.Register<ProfileButtonController>().FromNew().WithArguments(viewPointer).NonLazy();
    }, "Menu");
    // Makes sure the icon is not there beforehand; otherwise the check after the change would
    // prove nothing.
    EXPECT_NE(view.frontIconImage->GetSprite(), icon);
    // No frame is stepped between this call and the check, so the icon has to be replaced during
    // the call itself.
    Resolve<ProfileService>().SetIconIndex(1);   // the avatar chosen in the profile, announced by the service
    EXPECT_EQ(view.frontIconImage->GetSprite(), icon);
}

TEST_F(MenuButtonControllersTest, TheKoiButtonShowsItsCountAndBadgeAndAnotherViewGetsOnlyTheWiring) {
    Project();
    auto& view = MakeView<RecordingKoiView>("KoiButton");
    KoiCollectionButtonController koi(&view);
    KoiCollectionButtonViewModel model;
    model.HasBadge = true;
    model.KoiCount = 12;
    koi.InitializeButton(model);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"badge on", "count 12"}));
    model.HasBadge = false;
    // The koi count is still 12, and this update adds just "badge off" to the list, with no second
    // count.
    koi.UpdateButtonState(model);
    koi.ShowBadgeAnimated();
    // The model last passed in said no badge, so HasBadge follows the latest show or hide call
    // rather than that model.
    EXPECT_TRUE(koi.HasBadge());
    koi.HideBadge();
    koi.ShowWithIntroAnimation(nullptr, nullptr, {}, {}, {});
    EXPECT_EQ(view.calls, (std::vector<std::string>{"badge on", "count 12", "badge off", "toggle on", "badge off", "intro"}));
    EXPECT_FALSE(koi.HasBadge());

    // This view does not implement IKoiCollectionButtonView, so there is no count or badge to
    // write to. The calls must still go through, and the controller must still remember its badge.
    auto& plain = MakeView<BaseDoubleIconButtonView>("OtherButton");
    KoiCollectionButtonController other(&plain);
    model.HasBadge = true;
    other.InitializeButton(model);
    other.ShowBadgeAnimated();
    EXPECT_TRUE(other.HasBadge());
}

}  // namespace
}  // namespace Game::Tests
