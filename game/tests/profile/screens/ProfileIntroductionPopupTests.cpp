/*
 * Plays the profile introduction from the request event to its closing in simulated frames, acting
 * through the view's own field and buttons. The event reaches the controller, which shows the
 * popup, walks through the intro texts, the name step and the avatar step, and at the end writes
 * the profile and asks for the profile popup. The tests observe this through the view, the profile
 * service, recorded events and sent analytics. The steps run on time, so a test has to let enough
 * frames pass before it types, clicks or checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/menu/ProfileColorConfig.h"
#include "game/menu/ProfileColorConfigProvider.h"
#include "game/profile/AvatarRenderTextureService.h"
#include "game/profile/ProfileService.h"
#include "game/profile/screens/ProfileAvatarSelectionSubView.h"
#include "game/profile/screens/ProfileIntroductionPopupView.h"
#include "game/profile/screens/ProfileIntroductionPopupViewController.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/AvatarUpdatedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/OpenProfilePopupEvent.h"
#include "game/shell/events/ProfileIntroductionPopupOpenedEvent.h"
#include "game/tests/support/PopupFixture.h"
#include "game/tests/support/SentAnalytics.h"
#include "game/ui/buttons/RawImagedIconButtonView.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/RecordedCalls.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Type = ProfileColorType;

class ProfileIntroductionPopupTest : public Tests::PopupFixture {
protected:
    // The SDK's analytics placeholder keeps what it is sent only while a test records.
    Platform::Tests::RecordedCalls recorded_;

    // The events are registered here, before any scene exists, so that the scene's controller can
    // use them and the tests can record them. The two component services are instantiated from
    // templates and handed over as finished instances instead of being built by the container.
    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<MonoActionService>().FromInstance(&GameObject::Instantiate(GameObject::CreateTemplate("Mono").AddComponent<MonoActionService>()));
        auto& rig = AvatarRenderTextureService::BuildRig(GameObject::CreateTemplate("AvatarRig"));
        context.Register<AvatarRenderTextureService>().FromInstance(&GameObject::Instantiate(rig));
        context.RegisterEvent<AvatarUpdatedEvent>();
        context.RegisterEvent<OpenProfilePopupEvent>();
        context.RegisterEvent<ProfileIntroductionPopupOpenedEvent>();
        context.RegisterEvent<FadeUIEvent>();
    }

    void Scene() {
        // This level number is what the analytics lines later show as level_id=20.
        Resolve<PlayerInventory>().Add<LevelNumberItem>(20, "test");
        // Loaded once and captured by the installer as a shared pointer, so the colours outlive
        // this function.
        auto config = std::make_shared<const ProfileColorConfig>(ProfileColorConfig::Load(Platform::Engine::Application::Current().Content()));
        PopupScene([config](Context& context) {
            context.Register<ProfileService>().FromNew().NonLazy();
            context.Register<ProfileColorConfigProvider>().FromNew().WithArguments(config).NonLazy();
            context.RegisterFactory<ProfileIntroductionPopupView, ProfileIntroductionPopupFactory>(&ProfileIntroductionPopupView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<IProfileIntroductionPopupView>>();
            context.Register<ProfileIntroductionPopupViewController>().FromNew().NonLazy();
        });
        // Cleared once the scene stands, so the lines checked later begin with the popup's
        // opening.
        Tests::ClearSentAnalytics();
    }
    void Ask() {
        Current().SendEvent(ProfileIntroductionPopupOpenedEvent{}, nullptr);
        // A frame of zero length lets the popup appear without moving its timeline, so the times
        // in the tests count from the opening.
        Step(0.0);
    }
    ProfileIntroductionPopupViewController& Controller() { return Resolve<ProfileIntroductionPopupViewController>(); }
    ProfileService& Profile() { return Resolve<ProfileService>(); }
    // Null when no view is open, since a dynamic_cast of null is null. The tests use that to check
    // for closing, and the helpers ask again on each call instead of keeping the pointer.
    ProfileIntroductionPopupView* Shown() { return dynamic_cast<ProfileIntroductionPopupView*>(Controller().view()); }
    // Runs frames of 0.02 s, 50 to the second. The added 0.5 rounds to the nearest frame, as the
    // cast alone would cut down: 3.5 s is 175 frames.
    void Seconds(double seconds) { StepFrames(static_cast<int>(seconds * 50 + 0.5), 0.02); }
    void Enter(const std::string& text) { Shown()->NameField()->SetText(text); }
    void Continue() { Shown()->ContinueButton()->Button()->OnPointerClick(Platform::Engine::PointerEventData{}); }
    // The index is the place in the avatar row and also the icon index stored at the end. The
    // popup must be open, and the index must lie within the row.
    void Pick(int index) {
        Shown()->AvatarRow()->AvatarSelectionButtons()[static_cast<std::size_t>(index)]->Button()->OnPointerClick(Platform::Engine::PointerEventData{});
    }
    Platform::Engine::Color Shade(int avatar, Type type) { return Resolve<ProfileColorConfigProvider>().GetColorWithAvatarIndex(avatar, type); }
    // Opened and taken to its name step.
    void ToNameStep() {
        Scene();
        Ask();
        ASSERT_NE(Shown(), nullptr);
        // Goes a little past the start of the name step, so its field is in use before a test
        // types.
        Seconds(ProfileIntroAnimation::NAME_STEP_AT + 0.6);
    }
};

struct NameCase {
    const char* typed;
    bool valid;
};
class ProfileIntroNameTest : public ProfileIntroductionPopupTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ProfileIntroNameTest, TheContinueButtonWantsThreeCharactersOnceTrimmed) {
    ToNameStep();
    Enter(GetParam().typed);
    EXPECT_EQ(Shown()->IsContinueInteractable(), GetParam().valid) << "'" << GetParam().typed << "'";
    // The controller takes over the text even when it is too short; only the button holds the
    // player back.
    EXPECT_EQ(Controller().CurrentProfileName(), GetParam().typed);
    if (!GetParam().valid) return;
    Continue();
    Step(0.0);
    // Trimming serves the length check alone: " abc " passes with three characters and is stored
    // with both spaces.
    EXPECT_EQ(Profile().Username(), GetParam().typed) << "stored as typed";
}
// "  ab  " is six characters long but two once trimmed, so it fails; " abc " keeps three and
// passes; five spaces leave none.
INSTANTIATE_TEST_SUITE_P(Names, ProfileIntroNameTest,
                         ::testing::Values(NameCase{"ab", false}, NameCase{"abc", true}, NameCase{"  ab  ", false}, NameCase{" abc ", true},
                                           NameCase{"     ", false}));

TEST_F(ProfileIntroductionPopupTest, TheIntroTextsComeFirstAndTheNameFieldIsActivatedTwoSecondsIntoItsStep) {
    Scene();
    Ask();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->introductionText->GetText(), "Every word finder has a name.");
    Seconds(3.5);
    EXPECT_EQ(Shown()->introductionText->GetText(), "Let's make your profile.");
    // Takes off the 3.5 s already played and stops 1.5 s into the name step, just before the field
    // is due to be activated.
    Seconds(ProfileIntroAnimation::NAME_STEP_AT - 3.5 + 1.5);
    EXPECT_EQ(Shown()->title->GetText(), "What should we call you?");
    EXPECT_FALSE(Shown()->NameField()->IsFocused());
    EXPECT_FALSE(Shown()->IsContinueInteractable());
    Seconds(3);   // the step's 2 s, then the field's own wait
    EXPECT_TRUE(Shown()->NameField()->IsFocused());
    EXPECT_EQ(Shown()->NameField()->CharacterLimit(), 12);
}

// The button follows the field, while the name kept by the controller is not replaced by an empty
// text. A text of spaces is different: it is taken over as typed.
TEST_F(ProfileIntroductionPopupTest, EmptyingTheFieldKeepsTheLastNameButDisablesTheButton) {
    ToNameStep();
    Enter("Mira");
    EXPECT_TRUE(Shown()->IsContinueInteractable());
    Enter("");
    EXPECT_EQ(Controller().CurrentProfileName(), "Mira");
    EXPECT_FALSE(Shown()->IsContinueInteractable());
}

TEST_F(ProfileIntroductionPopupTest, TheAvatarStepRecoloursPerPickAndFinishingStoresEverythingAndClosesHalfASecondLater) {
    ToNameStep();
    // Recording starts before the steps that send these events. The references are read again at
    // the end, when the lists have filled.
    const auto& avatars = RecordEvents<AvatarUpdatedEvent>();
    const auto& profileRequests = RecordEvents<OpenProfilePopupEvent>();
    EXPECT_EQ(Shown()->backgroundImage->GetColor(), Shade(0, Type::Primary5)) << "first colours from avatar 0";
    Enter("Mira");
    // The same button serves both steps: this click ends the name step, and the one after the pick
    // finishes the introduction.
    Continue();
    Seconds(1.5);
    EXPECT_TRUE(Shown()->IsContinueInteractable()) << "after the transition";
    EXPECT_TRUE(Shown()->AvatarRow()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Shown()->title->GetText(), "Choose your avatar");

    Pick(5);
    Step(0.0);
    EXPECT_FALSE(Shown()->IsContinueInteractable()) << "while the colours change";
    // The colours blend over several frames, so the check waits for the end and allows 0.01 per
    // channel.
    Seconds(2);
    EXPECT_TRUE(Shown()->IsContinueInteractable());
    const auto background = Shown()->backgroundImage->GetColor();
    const auto expected = Shade(5, Type::Primary5);
    EXPECT_NEAR(background.r, expected.r, 0.01f);
    EXPECT_NEAR(background.g, expected.g, 0.01f);
    EXPECT_EQ(Shown()->subtitle->GetText(), "The wolf follows the trail of letters to the end.");
    EXPECT_EQ(Profile().IconIndex(), 0) << "not stored before the end";

    Continue();
    Step(0.0);
    EXPECT_EQ(Profile().IconIndex(), 5);
    EXPECT_TRUE(Profile().HasIntroFinished());
    EXPECT_EQ(avatars.size(), 1u);
    ASSERT_EQ(profileRequests.size(), 1u);
    // False here, after finishing the introduction. The direct path, where the introduction was
    // finished earlier, sends true.
    EXPECT_FALSE(profileRequests[0].IsFromIntro);
    // At 0.4 s the popup must still be open; the close comes half a second after the last click.
    Seconds(0.4);
    EXPECT_TRUE(Controller().isOpen());
    Seconds(2);
    EXPECT_EQ(Shown(), nullptr) << "closed";

    // The row's building call reports nothing; the pick and each finished step do.
    const std::vector<std::string> reports{"popup_open screen=None reason=ProfileIntroductionPopup", "profileIntroOpened level_id=20",
                                            "profileIntroNameSet level_id=20 name=Mira", "profileIntroAvatarSelect avatar=5",
                                            "profileIntroAvatarSet level_id=20 avatar=5"};
    // Other analytics lines are left out. The comparison covers order and count, so a second
    // report of the avatar pick would fail it.
    std::vector<std::string> profileLines;
    for (const auto& line : Tests::SentAnalyticsLines()) {
        if (line.starts_with("profileIntro") || line.starts_with("popup_open")) profileLines.push_back(line);
    }
    EXPECT_EQ(profileLines, reports);
}

TEST_F(ProfileIntroductionPopupTest, WithTheIntroductionFinishedTheRequestOpensTheProfilePopupDirectly) {
    Scene();
    // Set before the request, because the flag decides whether the request shows the introduction
    // or goes straight to the profile popup with a fade from 1 to 0.
    Profile().SetHasIntroFinished(true);
    const auto& profileRequests = RecordEvents<OpenProfilePopupEvent>();
    const auto& fades = RecordEvents<FadeUIEvent>();
    Ask();
    EXPECT_EQ(Shown(), nullptr);
    ASSERT_EQ(profileRequests.size(), 1u);
    EXPECT_TRUE(profileRequests[0].IsFromIntro);
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_FLOAT_EQ(fades[0].fade, 0);
    EXPECT_FLOAT_EQ(fades[0].from, 1);
    EXPECT_TRUE(fades[0].withBg);
}

}  // namespace
}  // namespace Game
