/*
 * Implements the scene object's placement, hierarchy and look-up queries, and hands creation,
 * copying, destruction, activation and plain reparenting to the world. Local placement is read
 * from and written to the RectTransform when the object has one, otherwise placement_. World
 * values are not stored: they are worked out on each call by walking the parent_ links, and the
 * world setters convert back to local values through the parent. Destroyed children and components
 * can still be in their lists, so the queries that count or list them skip these. Static creators
 * use the current application's world, while instance methods use the object's own world_.
 */
#include "platform/engine/GameObject.h"

#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/detail/World.h"
#include "platform/engine/ui/RectTransform.h"

namespace Platform::Engine {
namespace {

detail::World& CurrentWorld() { return Application::Current().World(); }

}  // namespace

GameObject::GameObject(detail::World& world, std::string name)
    : world_(&world), types_(&world.Types()), name_(std::move(name)) {}

GameObject& GameObject::Create(std::string name) { return CurrentWorld().CreateObject(std::move(name), false); }

GameObject& GameObject::CreateTemplate(std::string name) { return CurrentWorld().CreateObject(std::move(name), true); }

GameObject& GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    return original.world_->Instantiate(original, parent, nullptr, nullptr);
}

void GameObject::Destroy(GameObject& object) { object.world_->Destroy(object, false); }
void GameObject::Destroy(Component& component) { component.GetGameObject().world_->Destroy(component, false); }
void GameObject::DestroyImmediate(GameObject& object) { object.world_->Destroy(object, true); }
void GameObject::DestroyImmediate(Component& component) { component.GetGameObject().world_->Destroy(component, true); }

void GameObject::SetParent(GameObject* parent) { world_->SetParent(*this, parent); }

namespace {

RectTransform* RectOf(const GameObject& object) { return object.GetRectTransform(); }

// The angle about z is twice atan2(z, w); x and y are ignored. For z = w = 0.7071 the arctangent
// is 45 degrees and the result 90. Results lie between -360 and 360 and are not wrapped further.
float ZDegrees(Quaternion rotation) {
    return static_cast<float>(2.0 * std::atan2(static_cast<double>(rotation.z), static_cast<double>(rotation.w)) * 180.0 /
                              3.14159265358979323846);
}

}  // namespace

// Objects with a RectTransform are moved through it rather than directly through the world, so
// both SetParent paths that start here give it a part in the move.
void GameObject::MoveUnder(GameObject* parent) {
    if (RectTransform* rect = RectOf(*this)) {
        rect->SetParent(parent);
    } else {
        SetParent(parent);
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (!worldPositionStays) {
        MoveUnder(parent);
        return;
    }
    // The world values have to be read before the move, because they are computed through parent_,
    // which MoveUnder changes.
    const Vector3 position = Position();
    const float rotation = RotationZ();
    const Vector3 scale = LossyScale();
    MoveUnder(parent);
    // Going on after a refused move would divide the scale by a parent the object does not have,
    // so the local values are left as they were.
    if (parent_ != parent) return;  // refused
    const Vector3 above = parent != nullptr ? parent->LossyScale() : Vector3{1, 1, 1};
    // The local scale is the world scale divided by the new parent's: 2 under a parent scaled 4
    // becomes 0.5. A parent scale of 0 cannot be divided out, so the world value is then used
    // unchanged as the local one.
    auto share = [](float value, float by) { return by == 0 ? value : value / by; };
    SetLocalScale({share(scale.x, above.x), share(scale.y, above.y), share(scale.z, above.z)});
    SetRotationZ(rotation);
    SetPosition(position);
}

// Counts only live siblings ahead of this object, so the index can be smaller than the position in
// children_.
int GameObject::SiblingIndex() const {
    if (parent_ == nullptr) return 0;
    int index = 0;
    for (const GameObject* child : parent_->children_) {
        if (child == this) return index;
        if (!child->IsDestroyed()) ++index;
    }
    return index;
}

void GameObject::SetSiblingIndex(int index) {
    if (parent_ == nullptr || IsDestroyed()) return;
    auto& siblings = parent_->children_;
    // The object is taken out before the place is looked for, so the index refers to the remaining
    // siblings, and begin() is taken afterwards because erasing invalidates iterators.
    std::erase(siblings, this);
    auto at = siblings.begin();
    // Steps past `index` live siblings, not counting destroyed ones. Moving C to 1 in [A,
    // destroyed, B, C] leaves [A, destroyed, B], stops after A and gives [A, C, destroyed, B]. A
    // negative index inserts at the front, one that is too large at the end.
    for (int live = 0; at != siblings.end() && live < index; ++at) {
        if (!(*at)->IsDestroyed()) ++live;
    }
    siblings.insert(at, this);
}

void GameObject::SetAsLastSibling() {
    if (parent_ == nullptr || IsDestroyed()) return;
    std::erase(parent_->children_, this);
    parent_->children_.push_back(this);
}

Vector3 GameObject::LocalPosition() const {
    if (const RectTransform* rect = RectOf(*this)) return rect->LocalPosition();
    return placement_.position;
}

void GameObject::SetLocalPosition(Vector3 position) {
    if (RectTransform* rect = RectOf(*this)) {
        rect->SetLocalPosition(position);
    } else {
        placement_.position = position;
    }
}

float GameObject::LocalRotationZ() const {
    if (const RectTransform* rect = RectOf(*this)) return rect->LocalRotationZ();
    return placement_.rotationZ;
}

void GameObject::SetLocalRotationZ(float degrees) {
    if (RectTransform* rect = RectOf(*this)) {
        rect->SetLocalRotationZ(degrees);
    } else {
        placement_.rotationZ = degrees;
    }
}

Quaternion GameObject::LocalRotation() const { return Quaternion::Euler(0, 0, LocalRotationZ()); }
void GameObject::SetLocalRotation(Quaternion rotation) { SetLocalRotationZ(ZDegrees(rotation)); }

// The x and y turns come from placement_ even for an object with a RectTransform; only z goes
// through the routed getter. The setter below splits them the same way.
Vector3 GameObject::LocalEulerAngles() const { return {placement_.rotationX, placement_.rotationY, LocalRotationZ()}; }

void GameObject::SetLocalEulerAngles(Vector3 degrees) {
    placement_.rotationX = degrees.x;
    placement_.rotationY = degrees.y;
    SetLocalRotationZ(degrees.z);
}

// Adds the angles per axis without wrapping, so 200 degrees under a parent at 200 reads 400. This
// is a plain sum, not a composed 3D rotation.
Vector3 GameObject::EulerAngles() const {
    Vector3 sum;
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        const Vector3 own = object->LocalEulerAngles();
        sum = {sum.x + own.x, sum.y + own.y, sum.z + own.z};
    }
    return sum;
}

Vector3 GameObject::LocalScale() const {
    if (const RectTransform* rect = RectOf(*this)) return rect->LocalScale();
    return placement_.scale;
}

void GameObject::SetLocalScale(Vector3 scale) {
    if (RectTransform* rect = RectOf(*this)) {
        rect->SetLocalScale(scale);
    } else {
        placement_.scale = scale;
    }
}

Affine2D GameObject::LocalAffine() const {
    const Vector3 position = LocalPosition();
    const Vector3 scale = LocalScale();
    return Affine2D::From({position.x, position.y}, LocalRotationZ(), {scale.x, scale.y});
}

Affine2D GameObject::WorldPlacement() const {
    const Affine2D own = LocalAffine();
    // The order of the product matters: the object's own placement applies first, then its
    // parent's, and so on recursively up to the root.
    return parent_ != nullptr ? parent_->WorldPlacement() * own : own;
}

Vector3 GameObject::Position() const {
    const Affine2D world = WorldPlacement();
    // The affine placement covers x and y only, so depth is summed separately along the parents;
    // their scales do not affect it.
    float z = 0;
    for (const GameObject* object = this; object != nullptr; object = object->parent_) z += object->LocalPosition().z;
    return {world.offset.x, world.offset.y, z};
}

void GameObject::SetPosition(Vector3 position) {
    if (parent_ == nullptr) {
        SetLocalPosition(position);
        return;
    }
    // Undoes what Position computes: x and y go back through the inverse of the parent's world
    // placement, and z loses the parent's summed depth. A world z of 7 under a parent at 5 is
    // stored as 2.
    const Vector2 local = parent_->WorldPlacement().Invert({position.x, position.y});
    SetLocalPosition({local.x, local.y, position.z - parent_->Position().z});
}

float GameObject::RotationZ() const {
    float degrees = 0;
    for (const GameObject* object = this; object != nullptr; object = object->parent_) degrees += object->LocalRotationZ();
    return degrees;
}

void GameObject::SetRotationZ(float degrees) {
    // World rotation is the sum of the local ones, so the parent's total is subtracted: 90 under a
    // parent at 30 stores 60.
    SetLocalRotationZ(degrees - (parent_ != nullptr ? parent_->RotationZ() : 0.0f));
}

Quaternion GameObject::Rotation() const { return Quaternion::Euler(0, 0, RotationZ()); }
void GameObject::SetRotation(Quaternion rotation) { SetRotationZ(ZDegrees(rotation)); }

void GameObject::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetRotation(rotation);
    SetPosition(position);
}

// Multiplies the scales axis by axis and takes no account of rotations between the levels.
Vector3 GameObject::LossyScale() const {
    Vector3 scale{1, 1, 1};
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        const Vector3 own = object->LocalScale();
        scale = {scale.x * own.x, scale.y * own.y, scale.z * own.z};
    }
    return scale;
}

// Returns a separate vector, so a caller can reorder or reparent the children while walking the
// result without disturbing its own iteration.
std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> live;
    for (GameObject* child : children_) {
        if (!child->IsDestroyed()) live.push_back(child);
    }
    return live;
}

std::size_t GameObject::ChildCount() const {
    std::size_t count = 0;
    for (const GameObject* child : children_) count += child->IsDestroyed() ? 0 : 1;
    return count;
}

GameObject& GameObject::Root() {
    GameObject* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    return *root;
}

bool GameObject::IsChildOf(const GameObject& other) const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (object == &other) return true;
    }
    return false;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (!object->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) { world_->SetActive(*this, active); }

// Climbs to the root first because scene_ is meaningful only there; a child's own value must not
// be tested. SurvivesSceneLoads does the same.
bool GameObject::IsTemplate() const {
    const GameObject* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    return root->scene_ == detail::World::kTemplateScene;
}

const std::string& GameObject::SceneName() const { return world_->SceneNameOf(*this); }

void GameObject::SurviveSceneLoads() { world_->SurviveSceneLoads(*this); }

bool GameObject::SurvivesSceneLoads() const {
    const GameObject* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    return root->scene_ == detail::World::kSurvivorScene;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    return world_->Attach(*this, std::move(component), true);
}

// Remembers a missing RectTransform as well as a found one, which is why a separate flag exists
// beside the pointer. One marked destroyed is looked up again, and GetComponent skips it. The
// remembered pointer is dereferenced here, so it has to be dropped before its component is freed,
// and the flag cleared when a component is added.
RectTransform* GameObject::GetRectTransform() const {
    if (!rectTransformKnown_ || (rectTransform_ != nullptr && rectTransform_->IsDestroyed())) {
        rectTransform_ = GetComponent<RectTransform>();
        rectTransformKnown_ = true;
    }
    return rectTransform_;
}

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> live;
    for (const auto& component : components_) {
        if (!component->IsDestroyed()) live.push_back(component.get());
    }
    return live;
}

namespace detail {

// The result holds references rather than copies, so it is meant for a search made at once and not
// for keeping.
SceneSearch CurrentScene() {
    detail::World& world = CurrentWorld();
    return {world.SceneComponents(), world.Types()};
}

bool IsFound(const Component& component, bool includeInactive) {
    return !component.IsDestroyed() && (includeInactive || component.GetGameObject().ActiveInHierarchy());
}

// Passes the wanted component and a place for its counterpart, so the copy matching `original`
// comes back even when the object carries several components of the same type. The cast relies on
// the world having filled `copy`, and the typed Instantiate template then casts the result to T.
Component& InstantiateComponent(const Component& original, GameObject* parent) {
    Object* copy = nullptr;
    CurrentWorld().Instantiate(original.GetGameObject(), parent, &original, &copy);
    return *static_cast<Component*>(copy);
}

}  // namespace detail
}  // namespace Platform::Engine
