/*
 * Combines the settings of the enabled groups found on an object and its ancestors. The three
 * static queries share one upward walk, ForGroups, and differ only in what their callback gathers
 * and when it ends the walk. Nothing is cached, so each query sees the current values.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Selectable.h"

namespace Platform::Engine {
namespace {

// Calls `visit` for each enabled group from `object` upwards until one ignores its parents or
// `visit` returns false.
template <class F>
void ForGroups(const GameObject& object, F&& visit) {
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            if (!visit(*group)) return;
            // Only noted here, so the other groups on the same object still count before the walk
            // ends.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // A disabled group is skipped by the walk, so its change alters no result.
    if (Enabled()) TellSelectables();
}

void CanvasGroup::TellSelectables() const {
    for (Selectable* selectable : GetGameObject().GetComponentsInChildren<Selectable>(true)) selectable->OnCanvasGroupChanged();
}

float CanvasGroup::GroupAlpha(const GameObject& object) {
    float alpha = 1;
    ForGroups(object, [&](const CanvasGroup& group) {
        // Two nested groups of 0.5 give 0.25.
        alpha *= group.alpha_;
        return true;
    });
    return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
    bool allowed = true;
    // The assigned value is also the callback's result, so the first refusing group ends the walk.
    ForGroups(object, [&](const CanvasGroup& group) { return allowed = group.interactable_; });
    return allowed;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject& object) {
    bool blocks = true;
    ForGroups(object, [&](const CanvasGroup& group) { return blocks = group.blocksRaycasts_; });
    return blocks;
}

}  // namespace Platform::Engine
