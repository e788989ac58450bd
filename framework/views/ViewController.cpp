#include "framework/views/ViewController.h"

#include "framework/ui/SafeAreaAdjuster.h"
#include "framework/views/Viewer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"

namespace Lanmere::Tandrel::View {

void ViewController<>::Close() {
    if (std::shared_ptr<ViewOperator> op = viewOperator_) op->Close(*viewer);
}

void ViewController<>::CloseImmediately() {
    if (std::shared_ptr<ViewOperator> op = viewOperator_) op->CloseImmediately(*viewer);
}

bool ViewController<>::isOpen() const {
    if (viewOperator_ == nullptr) return false;
    const ViewState state = viewOperator_->State();
    return state == ViewState::Opening || state == ViewState::Opened || state == ViewState::Closing;
}

Platform::Engine::Canvas& ViewController<>::canvas() const { return viewer->canvas(); }

float ViewController<>::topSafeAreaHeight() const {
    const Platform::Engine::RectTransform* rect = safeAreaRect.Get();
    if (rect == nullptr) return 0;
    return (1 - rect->AnchorMax().y) * viewer->rect().GetRect().height;
}

float ViewController<>::bottomSafeAreaHeight() const {
    const Platform::Engine::RectTransform* rect = safeAreaRect.Get();
    if (rect == nullptr) return 0;
    return rect->AnchorMin().y * viewer->rect().GetRect().height;
}

Platform::Engine::RectTransform* ViewController<>::CreateSafeAreaAdjuster() {
    using namespace Platform::Engine;
    GameObject& object = GameObject::Create("SafeAreaAdjuster");
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetParent(&viewer->rect().GetGameObject());
    rect.SetLocalScale({1, 1, 1});
    rect.SetLocalPosition({0, 0, 0});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    auto& adjuster = object.AddComponent<SafeAreaAdjuster>();  // calculates itself once, with the defaults
    adjuster.isBannerAreaEnabled = affectedByBanner();
    adjuster.Calculate();
    return &rect;
}

}  // namespace Lanmere::Tandrel::View
