#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Lanmere::Tandrel {

class Context;

// The packaged context templates ("BootstrapContext", "ProjectContext" and the scenes' own), looked
// up by name. A template is an object hierarchy built by code and kept out of every scene
// (Platform::Engine::GameObject::CreateTemplate) with a Context on its root; its builder runs at the
// first load in an application and again whenever the built template has been destroyed (a new
// application). Main thread only.
class ContextTemplates {
public:
    // Builds the template and returns the Context on its root.
    using Builder = std::function<Context&()>;

    ContextTemplates() = delete;

    // Makes `builder` the template of that name, replacing an earlier one.
    static void Register(std::string name, Builder builder);
    static void Unregister(std::string_view name);
    static bool Contains(std::string_view name);
    // The template's context, or nullptr when no template has that name.
    static Context* Load(std::string_view name);
    // Forgets every template (tests).
    static void Clear();
};

}  // namespace Lanmere::Tandrel
