/*
 * Fills, lays out, animates and closes a tooltip bubble. Open runs in a fixed order: it drops the
 * old rows, lets the owner build new ones, measures them in LayOut and starts the pop-in. _isOpen
 * turns true only when the pop-in completes, and Update watches for the closing release only from
 * then on. One tween field serves both directions, so each animation kills the previous one before
 * it starts.
 */
#include "game/ui/tooltips/TooltipView.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

// Copies the wiring and the layout settings but not the running state: a clone starts closed, with
// no onClose and no tween of its own. The copied pointers still name the source's parts until
// RemapReferences replaces them.
TooltipView::TooltipView(const TooltipView& other)
    : Cloneable(other),
      root(other.root),
      bg(other.bg),
      contentRoot(other.contentRoot),
      tip(other.tip),
      canvasGroup(other.canvasGroup),
      direction(other.direction),
      tipEdgePaddingPx(other.tipEdgePaddingPx),
      bodyPadding(other.bodyPadding),
      rowSpacing(other.rowSpacing) {}

void TooltipView::Awake() {
    if (root == nullptr) root = GetGameObject().GetComponent<RectTransform>();
    if (canvasGroup == nullptr) canvasGroup = GetGameObject().GetComponent<Platform::Engine::CanvasGroup>();
    HideImmediate();
}

void TooltipView::HideImmediate() {
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(0);
    GetGameObject().SetActive(false);
}

void TooltipView::ShowImmediate() {
    GetGameObject().SetActive(true);
    if (canvasGroup != nullptr) {
        canvasGroup->SetAlpha(1);
        SetInput();
    }
}

// The tooltip blocks raycasts only when a tap is to close it; otherwise touches pass through to
// what lies behind.
void TooltipView::SetInput() {
    if (canvasGroup == nullptr) return;
    canvasGroup->SetBlocksRaycasts(_closeOnTap);
    canvasGroup->SetInteractable(_closeOnTap);
}

// The bounds mirror each other around 0. A body of 100 with a tip of 20 and a padding of 2 gives
// -38 to 38, so the result is 0. A body of 16 gives 4 and -4; 0 is under the lower bound, so the
// result is 4.
float TooltipView::TipOffset(float bodyWidth, float tipWidth, float padding) {
    const float lower = tipWidth / 2 - bodyWidth / 2 + padding;
    const float upper = bodyWidth / 2 - tipWidth / 2 - padding;
    // The lower bound first: a body narrower than the tip keeps the tip at the lower bound.
    float x = 0;
    if (x < lower) {
        x = lower;
    } else if (x > upper) {
        x = upper;
    }
    return x;
}

void TooltipView::Open(const BuildContent& buildContent, Vector2 targetLocalPos, bool closeOnTap,
                       std::function<void()> onClose) {
    _closeOnTap = closeOnTap;
    _onClose = std::move(onClose);
    _targetLocalPos = targetLocalPos;
    if (contentRoot != nullptr) {
        std::vector<GameObject*> rows = contentRoot->GetGameObject().Children();
        // The rows are destroyed at once, not at the end of the frame, because LayOut walks the
        // children later in this same call and must meet only the new ones.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) GameObject::DestroyImmediate(**row);
    }
    GetGameObject().SetActive(true);
    // Transparent while the rows are built and placed; AnimateOpening makes the group opaque
    // again.
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(0);
    if (buildContent && contentRoot != nullptr) buildContent(*contentRoot);
    LayOut();
    AnimateOpening();
}

void TooltipView::LayOut() {
    // The rows from the top, then the body around them.
    float width = 0;
    float height = 0;
    if (contentRoot != nullptr) {
        for (GameObject* row : contentRoot->GetGameObject().Children()) {
            auto* rect = row->GetComponent<RectTransform>();
            // Inactive rows and rows without a rectangle take neither space nor spacing.
            if (rect == nullptr || !row->ActiveSelf()) continue;
            if (height > 0) height += rowSpacing;
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            rect->SetPivot({0.5f, 1});
            // Rows hang from the top edge, so y goes down as the height grows: rows of 20 and 30
            // with a spacing of 4 sit at 0 and -24, and the total is 54. A padding of 8 then makes
            // the body 70 high.
            rect->SetAnchoredPosition({0, -height});
            width = std::max(width, rect->SizeDelta().x);
            height += rect->SizeDelta().y;
        }
        contentRoot->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        contentRoot->SetSizeDelta({width, height});
        contentRoot->SetAnchoredPosition({0, 0});
    }
    const float tipHeight = tip != nullptr ? tip->SizeDelta().y : 0.0f;
    const float tipWidth = tip != nullptr ? tip->SizeDelta().x : 0.0f;
    Vector2 body{width + 2 * bodyPadding, height + 2 * bodyPadding};
    if (bg != nullptr) {
        bg->SetAnchors({0.5f, 0}, {0.5f, 0});
        bg->SetPivot({0.5f, 0});
        bg->SetSizeDelta(body);
    }
    const float h = body.y + tipHeight;
    const bool up = direction == Direction::Up;
    if (root != nullptr) root->SetSizeDelta({body.x, h});
    // Heights count from the root's bottom edge. Pointing up, the body stands on that edge with
    // the tip above it; pointing down, the body is lifted by the tip's height to leave room below.
    if (bg != nullptr) bg->SetAnchoredPosition(up ? Vector2{0, 0} : Vector2{0, tipHeight});
    if (tip != nullptr) {
        tip->SetAnchors({0.5f, 0}, {0.5f, 0});
        tip->SetPivot({0.5f, 0});
        // The tip's pivot is its bottom middle. Turned by 180 degrees at y = h, the tip reaches
        // down from there to the top of the body.
        tip->SetAnchoredPosition({TipOffset(body.x, tipWidth, tipEdgePaddingPx), up ? h : 0.0f});
        tip->SetLocalRotationZ(up ? 180.0f : 0.0f);
    }
    if (root != nullptr) {
        // Relies on the root having its pivot in the middle, which is not set here. For a target y
        // of 100 and h = 80, Down puts the centre at 140 and the bottom edge at 100; Up puts the
        // centre at 60 and the top edge at 100.
        root->SetAnchoredPosition({_targetLocalPos.x, _targetLocalPos.y + h / 2 - (up ? h : 0.0f)});
    }
}

void TooltipView::ScaleRoot(float scale) {
    if (root != nullptr) root->SetLocalScale({scale, scale, 1});
}

void TooltipView::AnimateOpening() {
    // A closing tween left running would go on shrinking the root and then deactivate the object
    // under the new rows.
    _toolTipTween.Kill();
    if (_isOpen) {
        // Reopened while open: the new rows show at once, fully opaque.
        ShowImmediate();
        ScaleRoot(1);
        return;
    }
    GetGameObject().SetActive(true);
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(1);
    ScaleRoot(0);
    // The tween callbacks look the view up through this reference and do nothing once it is gone.
    const Platform::Engine::ObjectRef<TooltipView> self(this);
    _toolTipTween = Platform::Tween::Value<float>(0.0f, 1.0f, OPEN_DURATION,
                                                  [self](const float& s) {
                                                      if (TooltipView* view = self.Get()) view->ScaleRoot(s);
                                                  })
                        .SetEase(Platform::Tween::Ease::OutBack)
                        .OnComplete([self] {
                            TooltipView* view = self.Get();
                            if (view == nullptr) return;
                            if (view->canvasGroup != nullptr) view->canvasGroup->SetAlpha(1);
                            view->SetInput();
                            // Set last, so a reopen during the pop-in finds false and starts the
                            // animation again from scale 0.
                            view->_isOpen = true;
                        });
}

void TooltipView::Close() {
    _isOpen = false;
    AnimateClosing();
}

void TooltipView::AnimateClosing() {
    _toolTipTween.Kill();
    const Platform::Engine::ObjectRef<TooltipView> self(this);
    _toolTipTween = Platform::Tween::Value<float>(1.0f, 0.0f, CLOSE_DURATION,
                                                  [self](const float& s) {
                                                      if (TooltipView* view = self.Get()) view->ScaleRoot(s);
                                                  })
                        .SetEase(Platform::Tween::Ease::InQuad)
                        .OnComplete([self] {
                            // The object stays active while it shrinks, and is switched off only
                            // at the end.
                            if (TooltipView* view = self.Get()) view->GetGameObject().SetActive(false);
                        });
}

void TooltipView::Update() {
    if (!_isOpen || !_closeOnTap) return;
    const bool released = Platform::Engine::Input::GetMouseButtonUp(0) ||
                          (Platform::Engine::Input::TouchCount() > 0 &&
                           Platform::Engine::Input::GetTouch(0).phase == Platform::Engine::TouchPhase::Ended);
    if (!released) return;
    // Cleared before the callback runs: the next Update cannot report the same closing again, and
    // the owner already sees IsOpen() as false.
    _isOpen = false;
    AnimateClosing();
    if (_onClose) _onClose();
}

// A click does nothing by itself; Update does the closing, since it also sees releases outside the
// bubble.
void TooltipView::OnPointerClick(const Platform::Engine::PointerEventData& /*eventData*/) {}

void TooltipView::OnDestroy() { _toolTipTween.Kill(); }

// Each pointer that the copy constructor takes over needs its line here, or a clone would go on
// moving the source's parts.
void TooltipView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(root);
    map.Remap(bg);
    map.Remap(contentRoot);
    map.Remap(tip);
    map.Remap(canvasGroup);
}

}  // namespace Game
