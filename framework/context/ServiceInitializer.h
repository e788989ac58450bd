#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/context/Hooks.h"
#include "framework/core/OrderedTable.h"
#include "framework/core/ServiceType.h"
#include "framework/exceptions/IncompleteServiceDefinitionException.h"
#include "framework/exceptions/ServiceAlreadyRegisteredException.h"
#include "framework/exceptions/ServiceCreationFailureException.h"
#include "framework/exceptions/ServiceNotAssignableException.h"
#include "framework/exceptions/ServiceNotFoundInPrefabException.h"
#include "framework/injection/InjectHook.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/TypeInfo.h"

namespace Lanmere::Tandrel {

class Context;
class ServiceInitializer;
class TargetTypeServiceInitializer;

// Injects and initialises a created object of type T through the context (defined in Context.h).
template <class T>
void FulfillThunk(Context& context, void* object);

// A created service as the store keeps it. `holder` owns the object, except for an instance that
// was handed in from outside by pointer (then the holder is empty and the giver keeps it alive for
// as long as the context lives).
struct ServiceInstance {
    std::shared_ptr<void> holder;
    void* object = nullptr;                     // a pointer to the registered service type
    const void* identity = nullptr;             // the most derived object's address
    const Platform::TypeInfo* type = nullptr;   // the registered service type
    IRefreshable* refreshable = nullptr;
    IDismissible* dismissible = nullptr;
    void (*fulfill)(Context&, void*) = nullptr;  // injection and Initialize() of the object
};

template <class T>
ServiceInstance MakeServiceInstance(std::shared_ptr<void> holder, T* object) {
    ServiceInstance instance;
    instance.holder = std::move(holder);
    instance.object = const_cast<std::remove_const_t<T>*>(object);
    instance.identity = object != nullptr ? detail::IdentityOf(object) : nullptr;
    instance.type = &Platform::TypeOf<T>();
    if constexpr (std::is_convertible_v<T*, IRefreshable*>) {
        instance.refreshable = object;
    } else if constexpr (std::is_polymorphic_v<T>) {
        instance.refreshable = dynamic_cast<IRefreshable*>(object);
    }
    if constexpr (std::is_convertible_v<T*, IDismissible*>) {
        instance.dismissible = object;
    } else if constexpr (std::is_polymorphic_v<T>) {
        instance.dismissible = dynamic_cast<IDismissible*>(object);
    }
    instance.fulfill = &FulfillThunk<T>;
    return instance;
}

// One key under which a created instance becomes resolvable, with the conversion from the
// registered type's pointer to the key type's pointer.
struct RegisterTarget {
    ServiceType key;
    void* (*cast)(void*) = nullptr;
};
using RegisterTargets = std::vector<RegisterTarget>;

using ServiceInitializerTable = OrderedTable<std::unique_ptr<ServiceInitializer>>;
using TargetInitializerTable = std::unordered_map<ServiceType, std::unique_ptr<TargetTypeServiceInitializer>>;

namespace detail {
template <class From, class To>
void* CastTo(void* object) {
    return static_cast<To*>(static_cast<From*>(object));
}
}  // namespace detail

// The record a registration leaves behind: its key, the keys it becomes resolvable under, its
// laziness and the recipe for the instance. The service store creates the instance from it (at
// initialisation for eager records, at first look-up for lazy ones) and then drops it.
class ServiceInitializer {
public:
    virtual ~ServiceInitializer() = default;

    virtual bool IsInitialized() const { return _instance != nullptr; }
    virtual bool IsLazy() const { return isLazy; }
    virtual ServiceInstance CreateInstance() = 0;

    ServiceInstance Initialize() {
        ServiceInstance instance = CreateInstance();
        _instance = instance.object;
        return instance;
    }

    const ServiceType& MainInitializerType() const { return mainInitializerType; }
    const RegisterTargets& Targets() const { return *registerTargets; }

    // Shared by the record and all its forwarding records; filled by To/ToSelf and, for records
    // left without targets, by the store once the installers have run.
    std::shared_ptr<RegisterTargets> registerTargets = std::make_shared<RegisterTargets>();
    ServiceInitializerTable* initializersRef = nullptr;
    TargetInitializerTable* targetInitializersRef = nullptr;
    ServiceType mainInitializerType;
    bool isLazy = true;
    void* _instance = nullptr;
    Context* ownerContext = nullptr;

    // Adds `key` as a target and its forwarding record. A key already taken by another record of
    // the store fails with the table's duplicate-key failure.
    void AddTarget(const ServiceType& key, void* (*cast)(void*));
    bool HasTarget(const ServiceType& key) const;

protected:
    void TakeOver(const ServiceInitializer& other) {
        registerTargets = other.registerTargets;
        initializersRef = other.initializersRef;
        targetInitializersRef = other.targetInitializersRef;
        mainInitializerType = other.mainInitializerType;
        isLazy = other.isLazy;
        ownerContext = other.ownerContext;
    }
};

// The forwarding record of one target key: it looks the registration's main record up at the
// moment it is asked, so a target added before the completion verb reaches the final record.
class TargetTypeServiceInitializer final : public ServiceInitializer {
public:
    explicit TargetTypeServiceInitializer(const ServiceInitializer& main) { TakeOver(main); isLazy = true; }

    bool IsInitialized() const override;
    bool IsLazy() const override;
    ServiceInstance CreateInstance() override;

private:
    ServiceInitializer* Main() const;
};

// The modifiers every service, pool and factory record has; each returns the record itself.
template <class TInitializer, class TService>
class TypedServiceInitializer : public ServiceInitializer {
public:
    using Service = TService;

    // Makes the instance resolvable under (TRegister, id). TRegister must be TService or a base.
    template <class TRegister>
    TInitializer& To(ServiceType::IdType id = ServiceType::DEFAULT_ID) {
        const ServiceType target = ServiceType::Of<TRegister>(id);
        if (HasTarget(target)) throw ServiceAlreadyRegisteredException::Create(target);
        if (target == mainInitializerType) return ToSelf(std::move(id));
        if constexpr (std::is_convertible_v<TService*, TRegister*>) {
            AddTarget(target, &detail::CastTo<TService, TRegister>);
            return Self();
        } else {
            throw ServiceNotAssignableException::Create(target, mainInitializerType);
        }
    }

    // Makes the instance resolvable under (TService, id).
    TInitializer& ToSelf(ServiceType::IdType id = ServiceType::DEFAULT_ID) {
        const ServiceType target = ServiceType::Of<TService>(std::move(id));
        if (HasTarget(target)) throw ServiceAlreadyRegisteredException::Create(target);
        AddTarget(target, &detail::CastTo<TService, TService>);
        return Self();
    }

    // The instance is created when the context initialises.
    TInitializer& NonLazy() {
        isLazy = false;
        return Self();
    }

protected:
    TInitializer& Self() { return static_cast<TInitializer&>(*this); }
};

template <class TService>
class ConstructorObjectServiceInitializer;
template <class TService>
class InstancedObjectServiceInitializer;
template <class TService>
class PrefabObjectServiceInitializer;

// What Context::Register<TService>() returns: a registration still waiting for its completion verb
// (FromNew, FromInstance). Left incomplete, it fails when its instance is first needed. The
// completion verb replaces this record in the store and returns the new one: go on with that.
template <class TService>
class IncompleteServiceInitializer final
    : public TypedServiceInitializer<IncompleteServiceInitializer<TService>, TService> {
public:
    ServiceInstance CreateInstance() override {
        throw IncompleteServiceDefinitionException::Create(this->mainInitializerType);
    }

    // Built by its constructor (WithArguments gives the arguments).
    ConstructorObjectServiceInitializer<TService>& FromNew();

    // The given object is the instance. By pointer the caller keeps ownership (null is accepted);
    // by unique_ptr or shared_ptr the context takes (a share of) it.
    InstancedObjectServiceInitializer<TService>& FromInstance(TService* instance);
    InstancedObjectServiceInitializer<TService>& FromInstance(std::shared_ptr<TService> instance);
    // A plain value (a number, an enumeration, a text), stored as a copy.
    template <class V>
        requires(std::is_same_v<std::decay_t<V>, TService> &&
                 (std::is_arithmetic_v<TService> || std::is_enum_v<TService> ||
                  std::is_same_v<TService, std::string>))
    InstancedObjectServiceInitializer<TService>& FromInstance(V&& value);
    // The getter is called when the instance is needed. It may return a TService*, a
    // std::unique_ptr or std::shared_ptr of TService, or (for plain values) a TService. A null
    // getter fails at once.
    template <class F>
        requires std::is_invocable_v<F&>
    InstancedObjectServiceInitializer<TService>& FromInstance(F getter, std::string_view getterName = "<lambda>");

    // The instance comes from a copy of a template: a template object (the copy's first TService
    // component, or the copy itself when TService is the object type) or a template component (the
    // first TService component on the copy's object). A null template is accepted here and fails
    // when the instance is needed.
    PrefabObjectServiceInitializer<TService>& FromPrefab(const Platform::Engine::GameObject* prefab);
    template <class TComponent>
        requires std::is_base_of_v<Platform::Engine::Component, TComponent>
    PrefabObjectServiceInitializer<TService>& FromPrefab(const TComponent* prefab);
    // The getter (returning a template object or component) is called when the instance is needed;
    // a null getter fails at once.
    template <class F>
        requires std::is_invocable_v<F&>
    PrefabObjectServiceInitializer<TService>& FromPrefab(F prefabGetter, std::string_view getterName = "<lambda>");

private:
    template <class TNext>
    TNext& Complete(std::unique_ptr<TNext> next);
};

namespace detail {

template <class A>
const Platform::TypeInfo* ArgumentTypeOf(const A& argument) {
    if constexpr (std::is_null_pointer_v<A>) {
        return nullptr;
    } else if constexpr (std::is_pointer_v<A>) {
        return argument != nullptr ? &Platform::TypeOf<std::remove_pointer_t<A>>() : nullptr;
    } else {
        return &Platform::TypeOf<A>();
    }
}

inline Platform::Engine::ObjectRef<Platform::Engine::GameObject> SceneObjectOf(Platform::Engine::GameObject* object) {
    return object;
}
inline Platform::Engine::ObjectRef<Platform::Engine::GameObject> SceneObjectOf(Platform::Engine::GameObject& object) {
    return &object;
}
template <class A>
Platform::Engine::ObjectRef<Platform::Engine::GameObject> SceneObjectOf(const A&) {
    return {};  // anything but a scene object
}

}  // namespace detail

// Builds the service with its constructor, from the arguments given by WithArguments (none by
// default). A failing constructor is reported as ServiceCreationFailureException with the
// argument types and the failure inside.
template <class TService>
class ConstructorObjectServiceInitializer final
    : public TypedServiceInitializer<ConstructorObjectServiceInitializer<TService>, TService> {
public:
    static constexpr bool IsComponent = std::is_base_of_v<Platform::Engine::Component, TService>;

    // The arguments are copied and kept until the instance is created. A component service takes
    // exactly one argument, the scene object (GameObject* or GameObject&) it is added to.
    template <class... A>
    ConstructorObjectServiceInitializer& WithArguments(A&&... arguments) {
        argumentTypes_ = {detail::ArgumentTypeOf(arguments)...};
        if constexpr (IsComponent) {
            sceneObject_ = {};
            if constexpr (sizeof...(A) == 1) {
                ((sceneObject_ = detail::SceneObjectOf(arguments)), ...);
            }
        } else {
            static_assert(std::is_constructible_v<TService, std::decay_t<A>&...>,
                          "the service has no public constructor taking these arguments");
            construct_ = [args = std::make_tuple(std::decay_t<A>(std::forward<A>(arguments))...)]() mutable {
                return std::apply([](auto&... a) { return std::make_unique<TService>(a...); }, args);
            };
        }
        return *this;
    }

    ServiceInstance CreateInstance() override {
        if constexpr (IsComponent) {
            Platform::Engine::GameObject* object = sceneObject_.Get();
            if (object == nullptr) {
                throw ServiceCreationFailureException::Create(this->mainInitializerType, argumentTypes_);
            }
            static_assert(std::is_default_constructible_v<TService>, "a component service needs a default constructor");
            // The scene object owns the component.
            return MakeServiceInstance<TService>(nullptr, &object->template AddComponent<TService>());
        }
        try {
            std::unique_ptr<TService> object;
            if (construct_) {
                object = construct_();
            } else if constexpr (std::is_default_constructible_v<TService>) {
                object = std::make_unique<TService>();
            } else {
                throw std::invalid_argument("No parameterless constructor defined for this type.");
            }
            TService* raw = object.get();
            return MakeServiceInstance<TService>(std::shared_ptr<void>(std::move(object)), raw);
        } catch (const std::exception&) {
            throw ServiceCreationFailureException::Create(this->mainInitializerType, argumentTypes_,
                                                          std::current_exception());
        }
    }

private:
    template <class>
    friend class IncompleteServiceInitializer;

    std::function<std::unique_ptr<TService>()> construct_;
    std::vector<const Platform::TypeInfo*> argumentTypes_;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> sceneObject_;  // component services
};

// Builds the service from a copy of a template object. The copy goes under WithParent's object, or
// to the top of the active scene; it stays in the scene even when it lacks the service's component
// (ServiceNotFoundInPrefabException).
template <class TService>
class PrefabObjectServiceInitializer final
    : public TypedServiceInitializer<PrefabObjectServiceInitializer<TService>, TService> {
public:
    // Either a template object or a template component.
    struct Template {
        const Platform::Engine::GameObject* object = nullptr;
        const Platform::Engine::Component* component = nullptr;
    };

    PrefabObjectServiceInitializer& WithParent(Platform::Engine::GameObject* parent) {
        parent_ = parent;
        return *this;
    }

    ServiceInstance CreateInstance() override {
        Template prefab;
        try {
            prefab = prefabGetter_();
        } catch (const std::exception&) {
            throw ServiceCreationFailureException::Create(this->mainInitializerType, getterName_,
                                                          std::current_exception());
        }
        const Platform::Engine::GameObject* original =
            prefab.object != nullptr ? prefab.object
                                     : (prefab.component != nullptr ? &prefab.component->GetGameObject() : nullptr);
        if (original == nullptr) throw std::invalid_argument("The Object you want to instantiate is null.");
        Platform::Engine::GameObject& copy = Platform::Engine::GameObject::Instantiate(*original, parent_.Get());
        TService* service = nullptr;
        if constexpr (std::is_same_v<TService, Platform::Engine::GameObject>) {
            service = &copy;
        } else {
            service = copy.template GetComponent<TService>();
        }
        if (service == nullptr) {
            throw ServiceNotFoundInPrefabException::Create(original->Name(), &Platform::TypeOf<TService>());
        }
        return MakeServiceInstance<TService>(nullptr, service);  // the scene owns the copy
    }

private:
    template <class>
    friend class IncompleteServiceInitializer;

    std::function<Template()> prefabGetter_;
    std::string getterName_;
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> parent_;
};

// The instance comes from a getter (a given object is wrapped in a getter that returns it). A
// failing getter is reported as ServiceCreationFailureException naming it.
template <class TService>
class InstancedObjectServiceInitializer final
    : public TypedServiceInitializer<InstancedObjectServiceInitializer<TService>, TService> {
public:
    ServiceInstance CreateInstance() override {
        try {
            return getter_();
        } catch (const std::exception&) {
            throw ServiceCreationFailureException::Create(this->mainInitializerType, getterName_,
                                                          std::current_exception());
        }
    }

private:
    template <class>
    friend class IncompleteServiceInitializer;

    std::function<ServiceInstance()> getter_;
    std::string getterName_;
};

// --- completion verbs ---

template <class TService>
template <class TNext>
TNext& IncompleteServiceInitializer<TService>::Complete(std::unique_ptr<TNext> next) {
    next->TakeOver(*this);
    TNext& result = *next;
    const ServiceType key = this->mainInitializerType;
    // The old record (this object) is destroyed when `old` goes; nothing of it is used after.
    auto old = this->initializersRef->Replace(key, std::move(next));
    return result;
}

template <class TService>
ConstructorObjectServiceInitializer<TService>& IncompleteServiceInitializer<TService>::FromNew() {
    return Complete(std::make_unique<ConstructorObjectServiceInitializer<TService>>());
}

template <class TService>
InstancedObjectServiceInitializer<TService>& IncompleteServiceInitializer<TService>::FromInstance(
    TService* instance) {
    auto next = std::make_unique<InstancedObjectServiceInitializer<TService>>();
    next->getterName_ = "FromInstance";
    next->getter_ = [instance] { return MakeServiceInstance<TService>(nullptr, instance); };
    return Complete(std::move(next));
}

template <class TService>
InstancedObjectServiceInitializer<TService>& IncompleteServiceInitializer<TService>::FromInstance(
    std::shared_ptr<TService> instance) {
    auto next = std::make_unique<InstancedObjectServiceInitializer<TService>>();
    next->getterName_ = "FromInstance";
    next->getter_ = [instance = std::move(instance)] { return MakeServiceInstance<TService>(instance, instance.get()); };
    return Complete(std::move(next));
}

template <class TService>
template <class V>
    requires(std::is_same_v<std::decay_t<V>, TService> &&
             (std::is_arithmetic_v<TService> || std::is_enum_v<TService> || std::is_same_v<TService, std::string>))
InstancedObjectServiceInitializer<TService>& IncompleteServiceInitializer<TService>::FromInstance(V&& value) {
    return FromInstance(std::make_shared<TService>(std::forward<V>(value)));
}

template <class TService>
template <class F>
    requires std::is_invocable_v<F&>
InstancedObjectServiceInitializer<TService>& IncompleteServiceInitializer<TService>::FromInstance(
    F getter, std::string_view getterName) {
    // A function pointer or a std::function may be null; a lambda never is.
    if constexpr (std::is_pointer_v<F> || requires(const F& f) { f.operator bool(); }) {
        if (!static_cast<bool>(getter)) throw ServiceCreationFailureException::Create(this->mainInitializerType);
    }
    auto next = std::make_unique<InstancedObjectServiceInitializer<TService>>();
    next->getterName_ = std::string(getterName);
    next->getter_ = [getter = std::move(getter)]() mutable {
        using R = std::decay_t<std::invoke_result_t<F&>>;
        if constexpr (std::is_convertible_v<R, TService*>) {
            return MakeServiceInstance<TService>(nullptr, static_cast<TService*>(getter()));
        } else if constexpr (std::is_convertible_v<R, std::shared_ptr<TService>>) {
            std::shared_ptr<TService> object = getter();
            TService* raw = object.get();
            return MakeServiceInstance<TService>(std::move(object), raw);
        } else {
            static_assert(std::is_convertible_v<R, TService>,
                          "the getter must return a pointer, a unique_ptr or shared_ptr, or a value of the service");
            auto object = std::make_shared<TService>(getter());
            TService* raw = object.get();
            return MakeServiceInstance<TService>(std::move(object), raw);
        }
    };
    return Complete(std::move(next));
}

template <class TService>
PrefabObjectServiceInitializer<TService>& IncompleteServiceInitializer<TService>::FromPrefab(
    const Platform::Engine::GameObject* prefab) {
    auto next = std::make_unique<PrefabObjectServiceInitializer<TService>>();
    next->getterName_ = "FromPrefab";
    next->prefabGetter_ = [prefab] { return typename PrefabObjectServiceInitializer<TService>::Template{prefab, nullptr}; };
    return Complete(std::move(next));
}

template <class TService>
template <class TComponent>
    requires std::is_base_of_v<Platform::Engine::Component, TComponent>
PrefabObjectServiceInitializer<TService>& IncompleteServiceInitializer<TService>::FromPrefab(const TComponent* prefab) {
    auto next = std::make_unique<PrefabObjectServiceInitializer<TService>>();
    next->getterName_ = "FromPrefab";
    const Platform::Engine::Component* component = prefab;
    next->prefabGetter_ = [component] {
        return typename PrefabObjectServiceInitializer<TService>::Template{nullptr, component};
    };
    return Complete(std::move(next));
}

template <class TService>
template <class F>
    requires std::is_invocable_v<F&>
PrefabObjectServiceInitializer<TService>& IncompleteServiceInitializer<TService>::FromPrefab(
    F prefabGetter, std::string_view getterName) {
    if constexpr (std::is_pointer_v<F> || requires(const F& f) { f.operator bool(); }) {
        if (!static_cast<bool>(prefabGetter)) throw ServiceCreationFailureException::Create(this->mainInitializerType);
    }
    auto next = std::make_unique<PrefabObjectServiceInitializer<TService>>();
    next->getterName_ = std::string(getterName);
    next->prefabGetter_ = [getter = std::move(prefabGetter)]() mutable {
        using Template = typename PrefabObjectServiceInitializer<TService>::Template;
        using R = std::remove_cvref_t<std::remove_pointer_t<std::decay_t<std::invoke_result_t<F&>>>>;
        auto* result = getter();
        if constexpr (std::is_same_v<R, Platform::Engine::GameObject>) {
            return Template{result, nullptr};
        } else {
            static_assert(std::is_base_of_v<Platform::Engine::Component, R>,
                          "the template getter returns a pointer to a template object or component");
            return Template{nullptr, static_cast<const Platform::Engine::Component*>(result)};
        }
    };
    return Complete(std::move(next));
}

}  // namespace Lanmere::Tandrel
