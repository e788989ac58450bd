#include "platform/engine/GameObject.h"

#include "platform/engine/Application.h"
#include "platform/engine/detail/World.h"

namespace Platform::Engine {
namespace {

detail::World& CurrentWorld() { return Application::Current().World(); }

}  // namespace

GameObject::GameObject(detail::World& world, std::string name) : world_(&world), name_(std::move(name)) {}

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

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> live;
    for (const auto& component : components_) {
        if (!component->IsDestroyed()) live.push_back(component.get());
    }
    return live;
}

namespace detail {

std::vector<Component*> SceneComponents(bool includeInactive) {
    return CurrentWorld().SceneComponents(includeInactive);
}

Component& InstantiateComponent(const Component& original, GameObject* parent) {
    Object* copy = nullptr;
    CurrentWorld().Instantiate(original.GetGameObject(), parent, &original, &copy);
    return *static_cast<Component*>(copy);
}

}  // namespace detail
}  // namespace Platform::Engine
