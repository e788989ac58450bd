/*
 * Builds one template for each of eight kinds of reward and enters them in a RewardPrefabConfig
 * under their item types. MakeReward lays out the parts common to the kinds and sets the base
 * view's pointers; Fill then adds what a single kind needs, such as a glow, a canvas group or icon
 * layers. The templates are kept between calls, so filling another config hands out the same ones.
 * A view reaches its parts only through the pointers set here, so a part that is added but not
 * assigned stays unknown to it.
 */
#include "game/ui/rewards/RewardViewTemplates.h"

#include <string>

#include "game/ui/RewardPrefabConfig.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "game/ui/rewards/CoinRewardView.h"
#include "game/ui/rewards/DailyProgressRewardView.h"
#include "game/ui/rewards/HintRewardView.h"
#include "game/ui/rewards/KoiTokenRewardView.h"
#include "game/ui/rewards/MultipleHintRewardView.h"
#include "game/ui/rewards/NoAdRewardView.h"
#include "game/ui/rewards/NoAdV2RewardView.h"
#include "game/ui/rewards/TempleStoneRewardView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Ease.h"

namespace Game::RewardViewTemplates {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using namespace TemplateLayout;

// OutBack runs a little past its end value before settling. The daily-progress and koi-token views
// have no preset to take it.
constexpr AnimationPreset MOVE_IN{Platform::Tween::Ease::OutBack, 0.5f};

// The parts every kind has, under a root of that name with the view T on it.
template <class T>
T& MakeReward(const std::string& name, ItemType item) {
    GameObject& root = GameObject::CreateTemplate(name);
    auto& rect = root.AddComponent<RectTransform>();
    // The same 72 x 72 as BaseRewardView's default sizeDeltaTarget, from which
    // SetRectAnchoredPositionRelative reckons half a width; change both together.
    rect.SetSizeDelta({72, 72});
    auto& view = root.AddComponent<T>();
    view.selfRectTransform = &rect;
    // Dim, so that the amount under the icon reads over it once the appearance has lit it (0.4).
    view.overlayGlow = &AddImage(root, "OverlayGlow", {-0.2f, -0.2f}, {1.2f, 1.2f}, {0.3f, 0.33f, 0.45f, 0});
    // On the 72-unit root this is 57.6 wide and 54 high, leaving the lowest 18 units to the
    // amount.
    view.rewardImage = &AddImage(root, "Icon", {0.1f, 0.25f}, {0.9f, 1}, {1, 1, 1, 1});
    // The item's own icon until the reward brings a picture of its own.
    view.rewardImage->SetSprite(TemplateIcons::ItemIcon(item));
    // The rectangle of the icon's own object, so UpdateRewardScale scales the icon and leaves the
    // amount and the glow alone. The `template` keyword is required because the type of `view`
    // depends on T.
    view.rewardRectTransform = view.rewardImage->GetGameObject().template GetComponent<RectTransform>();
    // Empty until SetReward writes the amount.
    view.rewardAmountText = &AddText(root, "Amount", {0, 0}, {1, 0.25f}, "", 18);
    view.rewardAmountText->SetRaycastTarget(false);
    // The strip under the icon is lower than an 18 pt line: the line is drawn past it rather than cut away.
    view.rewardAmountText->SetVerticalOverflow(Platform::Engine::VerticalWrapMode::Overflow);
    return view;
}

// The group sits on the view's root, so its alpha acts on the icon, the amount and the other
// children together.
Platform::Engine::CanvasGroup& AddGroup(BaseRewardView& view) {
    return view.GetGameObject().AddComponent<Platform::Engine::CanvasGroup>();
}

}  // namespace

void Fill(RewardPrefabConfig& config) {
    // Indexes are matched by hand: the slot a template is stored in here must be the one read for
    // its item type at the end of Fill.
    static Platform::Engine::ObjectRef<BaseRewardView> made[8];
    // The first slot answers for all eight, so a new kind has to be built inside this block along
    // with the others.
    if (made[0] == nullptr) {
        auto& coin = MakeReward<CoinRewardView>("CoinReward", ItemType::Coin);
        coin.moveInAnimationPreset = MOVE_IN;
        coin.rewardCg = &AddGroup(coin);
        // Starts with alpha 0, so the glow stays unseen until something raises it.
        coin.animatedGlowImage = &AddImage(coin.GetGameObject(), "AnimatedGlow", {0, 0}, {1, 1}, {1, 1, 1, 0});
        coin.animatedGlowRt = coin.animatedGlowImage->GetGameObject().GetComponent<RectTransform>();
        made[0] = &coin;

        made[1] = &MakeReward<DailyProgressRewardView>("DailyProgressReward", ItemType::DailyProgress);

        auto& hint = MakeReward<HintRewardView>("HintReward", ItemType::Hint);
        hint.hintAnimationPreset = MOVE_IN;
        hint.animatedGlowImage = &AddImage(hint.GetGameObject(), "AnimatedGlow", {0, 0}, {1, 1}, {1, 1, 1, 0});
        made[2] = &hint;

        made[3] = &MakeReward<KoiTokenRewardView>("KoiTokenReward", ItemType::KoiToken);

        auto& multiple = MakeReward<MultipleHintRewardView>("MultipleHintReward", ItemType::MultipleHint);
        multiple.hintAnimationPreset = MOVE_IN;
        multiple.rewardCanvasGroup = &AddGroup(multiple);
        made[4] = &multiple;

        auto& noAd = MakeReward<NoAdRewardView>("NoAdReward", ItemType::NoAd);
        noAd.moveInAnimationPreset = MOVE_IN;
        noAd.noAdBackgroundImage = &AddImage(noAd.GetGameObject(), "Background", {0, 0}, {1, 1}, {1, 1, 1, 1});
        noAd.noAdHaloImage = &AddImage(noAd.GetGameObject(), "Halo", {-0.1f, -0.1f}, {1.1f, 1.1f}, {1, 1, 1, 1});
        // The same image under two names: what the no-ads view does to its icon also shows on the
        // one RewardImage returns.
        noAd.noAdIconImage = noAd.rewardImage;
        made[5] = &noAd;

        auto& noAdV2 = MakeReward<NoAdV2RewardView>("NoAdV2Reward", ItemType::NoAdV2);
        noAdV2.moveInAnimationPreset = MOVE_IN;
        noAdV2.canvasGroup = &AddGroup(noAdV2);
        noAdV2.iconBG = &AddImage(noAdV2.GetGameObject(), "IconBackground", {0, 0.25f}, {1, 1}, {1, 1, 1, 1});
        // The layers hang under the icon rather than the root, so scaling rewardRectTransform,
        // which GetRewardParent also returns for this kind, takes all four along.
        GameObject& icon = noAdV2.rewardImage->GetGameObject();
        noAdV2.iconLayer0 = &AddImage(icon, "Layer0", {0, 0}, {1, 1}, {1, 1, 1, 1});
        noAdV2.iconLayer1 = &AddImage(icon, "Layer1", {0, 0}, {1, 1}, {1, 1, 1, 1});
        noAdV2.iconLayer2 = &AddImage(icon, "Layer2", {0, 0}, {1, 1}, {1, 1, 1, 1});
        noAdV2.iconLayer3 = &AddImage(icon, "Layer3", {0, 0}, {1, 1}, {1, 1, 1, 1});
        // Anchored from -1 to 2, the description is three times the root's width, 216 units, and
        // it lies below the root's lower edge, reaching 0.6 x 72 = 43.2 units down.
        noAdV2.descriptionText = &AddText(noAdV2.GetGameObject(), "Description", {-1, -0.6f}, {2, 0}, "", 14);
        noAdV2.spriteConfig = std::make_shared<NoAdV2PopupSprites>();
        made[6] = &noAdV2;

        auto& stone = MakeReward<TempleStoneRewardView>("TempleStoneReward", ItemType::TempleStone);
        stone.moveInAnimationPreset = MOVE_IN;
        stone.rewardCg = &AddGroup(stone);
        made[7] = &stone;
    }
    // Runs at every call, also when the templates already existed, and replaces whatever the
    // config held for these eight types; entries for other types are left alone.
    config.rewardPrefabDictionary[ItemType::Coin] = made[0].Get();
    config.rewardPrefabDictionary[ItemType::DailyProgress] = made[1].Get();
    config.rewardPrefabDictionary[ItemType::Hint] = made[2].Get();
    config.rewardPrefabDictionary[ItemType::KoiToken] = made[3].Get();
    config.rewardPrefabDictionary[ItemType::MultipleHint] = made[4].Get();
    config.rewardPrefabDictionary[ItemType::NoAd] = made[5].Get();
    config.rewardPrefabDictionary[ItemType::NoAdV2] = made[6].Get();
    config.rewardPrefabDictionary[ItemType::TempleStone] = made[7].Get();
}

}  // namespace Game::RewardViewTemplates
