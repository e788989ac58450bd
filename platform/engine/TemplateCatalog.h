#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform::Engine {

class GameObject;

// Object templates by name: what a packaged prefab is elsewhere. Each entry is a builder that makes
// the template (GameObject::CreateTemplate) in the running application; it runs at the first Load in
// an application and again whenever the built template has been destroyed (a new application).
// Configuration assets refer to templates by these names. Registrations are process-wide; main
// thread only.
class TemplateCatalog {
public:
    using Builder = std::function<GameObject&()>;

    TemplateCatalog() = delete;

    // Makes `builder` the template of that name, replacing an earlier one.
    static void Register(std::string name, Builder builder);
    static void Unregister(std::string_view name);
    static bool Contains(std::string_view name);
    // The template's root object, or nullptr when no template has that name (or the name is empty).
    static GameObject* Load(std::string_view name);
    // Forgets every template (tests).
    static void Clear();
};

}  // namespace Platform::Engine
