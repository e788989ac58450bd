#pragma once

#include <stdexcept>
#include <string_view>
#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Lanmere::Tandrel::Pool {

// Where object pools and factories get their template (a template scene object, or a component of
// one) and how they copy it. The getter is called once and again only when the template it gave
// has been destroyed since; it runs through safe invocation, so a failing getter is logged and
// reported and yields no template. Not owning: templates belong to whoever made them.
template <class T>
class TemplateSource {
public:
    using Getter = Listener<const T*()>;

    TemplateSource() = default;
    explicit TemplateSource(Getter getter) : getter_(std::move(getter)) {}

    // A getter that returns the given template (null stays null; a destroyed one reads as null).
    static Getter Returning(const T* prefab, std::string_view name = "PrefabGetter") {
        Platform::Engine::ObjectRef<T> ref(const_cast<T*>(prefab));
        return Getter::FromCallable([ref]() -> const T* { return ref.Get(); }, name);
    }

    // The template, or nullptr when the getter failed or gave none.
    const T* Get() {
        if (cached_ == nullptr && !getter_.IsEmpty()) {
            cached_ = const_cast<T*>(Tools::SafeInvoke(ListenerList<const T*()>(getter_)));
        }
        return cached_.Get();
    }

    // A copy of the template under `parent` (nullptr: at the top of the active scene), keeping the
    // template's own placement and active flag; the copy's object is named after the template with
    // "(Clone)". Without a template it fails as copying nothing does (std::invalid_argument).
    T& CopyUnder(Platform::Engine::GameObject* parent) {
        const T* prefab = Get();
        if (prefab == nullptr) throw std::invalid_argument("The Object you want to instantiate is null.");
        return Platform::Engine::GameObject::Instantiate(*prefab, parent);
    }

private:
    Getter getter_;
    Platform::Engine::ObjectRef<T> cached_;
};

}  // namespace Lanmere::Tandrel::Pool
