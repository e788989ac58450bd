#pragma once

#include "platform/engine/Component.h"

namespace Platform::Engine {

class GameObject;

// Fades and gates a whole subtree: its alpha multiplies the colours of every graphic below it, and
// so do the groups above it up to one that ignores its parents. A group that does not block
// raycasts lets the pointer through its subtree; one that is not interactable makes the selectable
// controls below it not interactable (their disabled look, no clicks) and scroll views below it
// not draggable. Disabled groups have no effect. Main thread only.
class CanvasGroup final : public Cloneable<CanvasGroup> {
public:
    float Alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    // Tells the selectable controls below the group when the change matters to them (enabling or
    // disabling the group does not: they see the change at the next pointer event).
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // What the groups from `object` upwards make of it: the product of their alphas, and whether
    // all of them let interaction and raycasts through.
    static float GroupAlpha(const GameObject& object);
    static bool GroupsAllowInteraction(const GameObject& object);
    static bool GroupsBlockRaycasts(const GameObject& object);

private:
    // Tells the selectables of the subtree that the groups above them changed.
    void TellSelectables() const;

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Platform::Engine
