/*
 * Carries a view controller through one opening at a time, each with its own ViewOperator.
 * BeginOpen decides whether a new opening may start and where the view goes, LinkParent ties it to
 * a parent's closing, and FinishOpen hands the operator to the viewer. UnlinkParent and
 * ForgetOpening undo this, in that order, because ForgetOpening clears the parent pointer that
 * UnlinkParent needs. An empty viewOperator_ means there is no opening, and closing then does
 * nothing.
 */
#include "framework/views/ViewController.h"

#include "framework/injection/Injector.h"
#include "framework/ui/SafeAreaAdjuster.h"
#include "framework/views/ViewOperator.h"
#include "framework/views/Viewer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace Lanmere::Tandrel::View {

void ViewController<>::Inject(Injector& in) { in(viewer); }

void ViewController<>::Close() {
    // The local copy keeps the operator alive for the whole call, even if viewOperator_ is reset
    // meanwhile, as ForgetOpening does.
    if (std::shared_ptr<ViewOperator> op = viewOperator_) op->Close(*viewer);
}

void ViewController<>::CloseImmediately() {
    if (std::shared_ptr<ViewOperator> op = viewOperator_) op->CloseImmediately(*viewer);
}

bool ViewController<>::isOpen() const {
    if (viewOperator_ == nullptr) return false;
    const ViewState state = viewOperator_->State();
    // Closing still counts as open, so BeginOpen accepts a child under a parent that is on its way
    // out.
    return state == ViewState::Opening || state == ViewState::Opened || state == ViewState::Closing;
}

Platform::Engine::Canvas& ViewController<>::canvas() const { return viewer->canvas(); }

float ViewController<>::topSafeAreaHeight() const {
    const Platform::Engine::RectTransform* rect = safeAreaRect.Get();
    if (rect == nullptr) return 0;
    // An upper anchor of 0.95 in a viewer 800 high gives 40. The result is 0 for a view without an
    // adjuster of its own, such as a child view.
    return (1 - rect->AnchorMax().y) * viewer->rect().GetRect().height;
}

float ViewController<>::bottomSafeAreaHeight() const {
    const Platform::Engine::RectTransform* rect = safeAreaRect.Get();
    if (rect == nullptr) return 0;
    // Includes the banner strip when affectedByBanner is true, as the adjuster then raises the
    // lower anchor.
    return rect->AnchorMin().y * viewer->rect().GetRect().height;
}

Platform::Engine::RectTransform* ViewController<>::CreateSafeAreaAdjuster() {
    using namespace Platform::Engine;
    GameObject& object = GameObject::Create("SafeAreaAdjuster");
    // Added before the adjuster, which looks for a RectTransform on its object and so adjusts this
    // one.
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetParent(&viewer->rect().GetGameObject());
    rect.SetLocalScale({1, 1, 1});
    rect.SetLocalPosition({0, 0, 0});
    // With zero offsets the edges lie exactly on the anchors, which the adjuster sets.
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    auto& adjuster = object.AddComponent<SafeAreaAdjuster>();  // calculates itself once, with the defaults
    adjuster.isBannerAreaEnabled = affectedByBanner();
    // Needed a second time, because the first calculation ran before the banner setting was in
    // place.
    adjuster.Calculate();
    return &rect;
}

// A null result tells the caller to spawn nothing: the view is already open or queued, is being
// reopened, or its parent is not open. Otherwise spawnParent is set to the object the view belongs
// under.
std::shared_ptr<ViewOperator> ViewController<>::BeginOpen(const ViewModel& model,
                                                          Platform::Engine::GameObject*& spawnParent) {
    if (viewOperator_ != nullptr) {
        switch (viewOperator_->State()) {
            case ViewState::Opening:
            case ViewState::Opened:
                return nullptr;
            case ViewState::Closing:
                // Turns the running close around on the same operator, so the existing view is
                // used again.
                viewOperator_->Open(*viewer);
                return nullptr;
            case ViewState::Closed:
                if (spawned_) return nullptr;  // still waiting in the view queue
                break;
        }
    }
    auto op = std::make_shared<ViewOperator>();
    viewOperator_ = op;
    // Cleared so that an opening given up at the parent check below is not taken for a queued one
    // on the next call.
    spawned_ = false;
    if (model.parentViewController != nullptr) {
        if (!model.parentViewController->isOpen()) {
            Platform::Engine::LogConsole::Error("Parent view controller is not open. Cannot open child view.");
            return nullptr;
        }
        spawnParent = model.parentTransform;
    } else if (hasSafeArea()) {
        safeAreaRect = CreateSafeAreaAdjuster();
        spawnParent = &safeAreaRect->GetGameObject();
    } else {
        spawnParent = &viewer->rect().GetGameObject();
    }
    return op;
}

void ViewController<>::LinkParent(const ViewModel& model) {
    if (model.parentViewController == nullptr) return;
    ViewController<>* parent = model.parentViewController;
    parentViewController = parent;
    // When the parent has finished closing, this view closes at once. The parent's operator must
    // exist here; the isOpen check in BeginOpen has established that.
    parent->viewOperator()->OnCompletedClosing += CloseImmediatelyListener();
}

void ViewController<>::FinishOpen(const std::shared_ptr<ViewOperator>& op, const ViewModel& model,
                                  Listener<void()> reset) {
    // Attached before the viewer gets the operator, so the reset is in place however soon the
    // viewer acts on it.
    op->ResetViewAction += std::move(reset);
    viewer->Open(op, model.forceOpen, model.queuePriority);
}

void ViewController<>::UnlinkParent() {
    // The parent may have forgotten its own opening already, and its operator is then gone along
    // with the subscription.
    if (parentViewController != nullptr && parentViewController->viewOperator() != nullptr) {
        parentViewController->viewOperator()->OnCompletedClosing -= CloseImmediatelyListener();
    }
}

void ViewController<>::ForgetOpening() {
    if (Platform::Engine::RectTransform* rect = safeAreaRect.Get()) {
        // Destroying the object also ends the adjuster's bottom-area subscription, through its
        // OnDestroy.
        Platform::Engine::GameObject::Destroy(rect->GetGameObject());
    }
    safeAreaRect.Reset();
    parentViewController = nullptr;
    viewOperator_.reset();
}

}  // namespace Lanmere::Tandrel::View
