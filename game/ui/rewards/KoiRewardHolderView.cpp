#include "game/ui/rewards/KoiRewardHolderView.h"

#include <utility>

#include "game/shell/utilities/GameIconConfig.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

KoiRewardHolderView& KoiRewardHolderView::MakeTemplate() {
    using namespace Platform::Engine;
    GameObject& root = GameObject::CreateTemplate("KoiRewardHolder");
    root.AddComponent<RectTransform>().SetSizeDelta({40, 24});
    auto& view = root.AddComponent<KoiRewardHolderView>();
    GameObject& icon = TemplateLayout::TemplateChild(root, "Icon");
    auto& iconRect = icon.AddComponent<RectTransform>();
    iconRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    iconRect.SetSizeDelta({20, 20});
    iconRect.SetAnchoredPosition({10, 0});
    view.rewardImage = &icon.AddComponent<Image>();
    view.rewardImage->SetRaycastTarget(false);
    view.rewardText = &TemplateLayout::AddText(root, "Value", {0.5f, 0}, {1, 1}, "", 12);
    return view;
}

void KoiRewardHolderView::Initialize(std::shared_ptr<Platform::Engine::Sprite> rewardSprite, const std::string& rewardValue,
                                     bool isCoin, Platform::Engine::Color imageColor, ItemType itemType) {
    const std::string text = isCoin ? rewardValue : "x" + rewardValue;
    shown.push_back(text);
    if (rewardImage != nullptr) {
        GameIconConfig::SetImageAndAdjustSize(*rewardImage, std::move(rewardSprite), itemType);
        imageColor.a = 1;
        rewardImage->SetColor(imageColor);
    }
    if (rewardText != nullptr) {
        rewardText->SetText(text);
        auto color = rewardText->GetColor();
        color.a = 1;
        rewardText->SetColor(color);
    }
}

void KoiRewardHolderView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(rewardImage);
    map.Remap(rewardText);
}

}  // namespace Game
