#pragma once

// The context's class with what binding services needs: the registration verbs (services, child
// contexts, event, stream and timer types; pools and factories with PoolRegistration.h and
// FactoryRegistration.h), look-up and injection. Installers, type registration, pools and factories
// include this header. The verbs that send, follow, play and run on the buses run through
// ContextBusVerbs, defined in framework/context/Context.h, which brings the buses themselves; calling
// one without that header is a compile-time error that names it.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/context/ContextInitializer.h"
#include "framework/context/Hooks.h"
#include "framework/context/IncompleteServiceInitializer.h"
#include "framework/context/ServiceInitializer.h"
#include "framework/context/ServiceInstance.h"
#include "framework/context/ServiceLocator.h"
#include "framework/core/ServiceType.h"
#include "framework/events/Bus.h"
#include "framework/events/Event.h"
#include "framework/events/IEvent.h"
#include "framework/injection/IServiceResolver.h"
#include "framework/injection/InjectHook.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "platform/engine/Component.h"
#include "platform/runtime/TypeInfo.h"

namespace Lanmere::Tandrel {

class AssetInstaller;
class EventBus;
class StreamBus;
class TimerBus;
class Stream;
class IStream;
class Timer;
class ITimer;
class IInstaller;
class MonoInstaller;
template <class TItem, class TPool>
class ClassPoolInitializer;
template <class TItem, class TModel, class TPool>
class ArgumentClassPoolInitializer;
template <class TItem, class TPool>
class ObjectPoolInitializer;
template <class TFactory>
class NoArgFactoryInitializer;
template <class TItem, class TFactory>
class ObjectFactoryInitializer;
template <class TFactory>
class ContextFactoryInitializer;

// The bus verbs of Context for the type T (an event, stream or timer type), defined in
// framework/context/Context.h together with the buses they reach.
template <class T>
struct ContextBusVerbs;

namespace detail {
// Whether the unit sees the bus verbs' definitions. A bus verb called where only this header is
// included used to compile and then fail to link, unless another unit of the same link happened to
// instantiate it; it now stops here with a message that names the header.
template <class T>
constexpr bool BusVerbsDefined() {
    constexpr bool defined = requires { sizeof(ContextBusVerbs<T>); };
    static_assert(defined,
                  "Context's bus verbs (SendEvent, FollowEvent, PlayStream, StartTimer ...) are defined in "
                  "framework/context/Context.h: include it in the .cpp that calls them");
    return defined;
}
}  // namespace detail

// The framework's scope of dependency injection: a component on a scene object. A context owns one
// service store and one event, one stream and one timer bus; when it is registered it runs its installers once (plain
// installer classes by name, component installers, copies of installer templates made under its
// own object, installer assets, in that order), then registers its child contexts and adopts the
// services they expose. When it is initialised it creates its eager services in registration order and
// initialises its children. Every frame it refreshes its refreshable services. A look-up it cannot
// answer goes on to its parent. When it is destroyed it dismisses its services and forgets them.
//
// Its name in every message is its object's name, taken at Register; a context made without an
// object (by code, in tests) uses the name it was given. The engine's per-frame callback refreshes
// it and its destruction callback destroys it.
//
// Ownership: the context owns its store (and through it the services it created). Parent and
// children are not owned: a parent outlives its children, and a context outlives its services.
// Copying a context (a template instantiated) copies its configuration only. Main thread only.
class Context : public Platform::Engine::Cloneable<Context>, public IServiceResolver {
public:
    explicit Context(std::string objectName = "Context");
    Context(const Context& other);
    ~Context() override;

    // --- life cycle ---

    // Creates the store, runs the installers and registers the children; once per context.
    void Register(Context* parent);
    // Creates the eager services and initialises the children, with the process-wide event pause
    // held for the whole tree.
    void Initialize();
    // Keeps a root context's direct children across scene loads: a child at the top of its scene
    // survives them, one inside this context's object goes with it, any other placement fails with
    // SubcontextImpersistenceException naming the child's object.
    void CheckPersistence();
    // Appends an existing context as a child and registers it (no adoption, no initialisation).
    void LateRegisterContext(Context& context);
    // The per-frame callback: every refreshable service's Refresh(), each on its own, then the
    // timer bus.
    void Refresh();
    // The destruction callback: dismisses the services in creation order, forgets them, drops the
    // context's admin entries and leaves the set of active contexts. Runs once; the destructor
    // runs it when it has not run.
    void Destroy();

    // --- configuration (what scene or template data sets) ---

    const std::string& ObjectName() const { return objectName_; }
    std::vector<std::string>& Installers() { return installers_; }       // full class names
    std::vector<IInstaller*>& MonoInstallers() { return monoInstallers_; }    // usually MonoInstaller components
    std::vector<const MonoInstaller*>& PrefabInstallers() { return prefabInstallers_; }  // templates
    std::vector<AssetInstaller*>& AssetInstallers() { return assetInstallers_; }
    // The context's viewer, when it has one (a View::ViewerSetup with the viewer's properties): run
    // after the installer assets. Copies of a context share it.
    std::shared_ptr<IInstaller>& ViewerSetup() { return viewerSetup_; }

    // --- registration verbs ---

    template <class TService>
    IncompleteServiceInitializer<TService>& Register(ServiceType::IdType id = ServiceType::DEFAULT_ID) {
        return Store().template Register<TService>(std::move(id));
    }
    IncompleteContextInitializer& RegisterContext();

    // Pools, under (TPool, id): of plain objects, of plain objects made from a model, of copies of a
    // template scene object, of copies of a template component's object. A template is wrapped in a
    // getter that returns it. Defined in framework/pools/PoolRegistration.h (include it to use them).
    template <class TItem, class TPool>
    ClassPoolInitializer<TItem, TPool>& RegisterPool(ServiceType::IdType id = ServiceType::DEFAULT_ID);
    template <class TItem, class TModel, class TPool>
    ArgumentClassPoolInitializer<TItem, TModel, TPool>& RegisterPool(TModel defaultModel,
                                                                     ServiceType::IdType id = ServiceType::DEFAULT_ID);
    template <class TPool>
    ObjectPoolInitializer<Platform::Engine::GameObject, TPool>& RegisterPool(
        const Platform::Engine::GameObject* prefab, ServiceType::IdType id = ServiceType::DEFAULT_ID);
    template <class TPool, class F>
        requires std::is_invocable_v<F&>
    ObjectPoolInitializer<Platform::Engine::GameObject, TPool>& RegisterPool(
        F prefabGetter, ServiceType::IdType id = ServiceType::DEFAULT_ID);
    template <class TItem, class TPool>
    ObjectPoolInitializer<TItem, TPool>& RegisterPool(const TItem* prefab, ServiceType::IdType id = ServiceType::DEFAULT_ID);
    template <class TItem, class TPool, class F>
        requires std::is_invocable_v<F&>
    ObjectPoolInitializer<TItem, TPool>& RegisterPool(F prefabGetter, ServiceType::IdType id = ServiceType::DEFAULT_ID);

    // Factories, under (TFactory, id): of plain objects (with or without a model), of child contexts
    // copied from a context template, of copies of a template scene object, of copies of a template
    // component's object. Defined in framework/factories/FactoryRegistration.h.
    template <class TItem, class TFactory>
    NoArgFactoryInitializer<TFactory>& RegisterFactory(ServiceType::IdType id = ServiceType::DEFAULT_ID);
    template <class TItem, class TModel, class TFactory>
    NoArgFactoryInitializer<TFactory>& RegisterFactory(ServiceType::IdType id = ServiceType::DEFAULT_ID);
    template <class TFactory>
    ContextFactoryInitializer<TFactory>& RegisterFactory(const Context* prefab,
                                                         ServiceType::IdType id = ServiceType::DEFAULT_ID);
    template <class TFactory>
    ObjectFactoryInitializer<Platform::Engine::GameObject, TFactory>& RegisterFactory(
        const Platform::Engine::GameObject* prefab, ServiceType::IdType id = ServiceType::DEFAULT_ID);
    // A getter of a Context template makes a context factory, one of a scene object an object factory.
    template <class TFactory, class F>
        requires std::is_invocable_v<F&>
    auto& RegisterFactory(F prefabGetter, ServiceType::IdType id = ServiceType::DEFAULT_ID);
    template <class TItem, class TFactory>
    ObjectFactoryInitializer<TItem, TFactory>& RegisterFactory(const TItem* prefab,
                                                               ServiceType::IdType id = ServiceType::DEFAULT_ID);
    template <class TItem, class TFactory, class F>
        requires std::is_invocable_v<F&>
    ObjectFactoryInitializer<TItem, TFactory>& RegisterFactory(F prefabGetter,
                                                               ServiceType::IdType id = ServiceType::DEFAULT_ID);
    // Registers an event type on this context's own bus (BusAlreadyRegisteredException when known).
    template <class TEvent>
    void RegisterEvent(bool includeInterfaces = false) {
        EventTypes().template Register<TEvent>(includeInterfaces);
    }

    template <class TStream>
    void RegisterStream(bool includeInterfaces = false) {
        StreamTypes().template Register<TStream>(includeInterfaces);
    }
    template <class TTimer>
    void RegisterTimer(bool includeInterfaces = false) {
        TimerTypes().template Register<TTimer>(includeInterfaces);
    }

    // --- bus verbs: on the bus of the nearest context of the chain, starting here, that registered
    // the type; EventResolutionException, StreamResolutionException or TimerResolutionException
    // (the type, resolverType, this context's name) when none did. They run through ContextBusVerbs,
    // which framework/context/Context.h defines with the buses it needs: a unit that calls one
    // without including that header stops at compile time with the message of BusVerbsDefined.

    template <class T>
    void SendEvent(const T& payload, const Platform::TypeInfo* resolverType) {
        if constexpr (detail::BusVerbsDefined<T>()) ContextBusVerbs<T>::SendEvent(*this, payload, resolverType);
    }
    template <class T, class... A>
    void FollowEvent(const Listener<void(A...)>& action, const Platform::TypeInfo* resolverType,
                     int invocationOrder = 0) {
        if constexpr (detail::BusVerbsDefined<T>())
            ContextBusVerbs<T>::FollowEvent(*this, action, resolverType, invocationOrder);
    }
    template <class T, class S>
    void UnfollowEvent(const Listener<S>& action, const Platform::TypeInfo* resolverType) {
        if constexpr (detail::BusVerbsDefined<T>()) ContextBusVerbs<T>::UnfollowEvent(*this, action, resolverType);
    }

    template <class T>
    void PlayStream(std::shared_ptr<T> payload, const Platform::TypeInfo* resolverType) {
        if constexpr (detail::BusVerbsDefined<T>())
            ContextBusVerbs<T>::PlayStream(*this, std::move(payload), resolverType);
    }
    template <class T>
    void StopStream(const Platform::TypeInfo* resolverType) {
        if constexpr (detail::BusVerbsDefined<T>()) ContextBusVerbs<T>::StopStream(*this, resolverType);
    }
    template <class T>
    void PauseStream(const Platform::TypeInfo* resolverType) {
        if constexpr (detail::BusVerbsDefined<T>()) ContextBusVerbs<T>::PauseStream(*this, resolverType);
    }
    template <class T>
    void UnpauseStream(const Platform::TypeInfo* resolverType) {
        if constexpr (detail::BusVerbsDefined<T>()) ContextBusVerbs<T>::UnpauseStream(*this, resolverType);
    }
    template <class T, class... A>
    void FollowStream(const Listener<void(A...)>& action, const Platform::TypeInfo* resolverType,
                      int invocationOrder = 0) {
        if constexpr (detail::BusVerbsDefined<T>())
            ContextBusVerbs<T>::FollowStream(*this, action, resolverType, invocationOrder);
    }
    template <class T, class S>
    void UnfollowStream(const Listener<S>& action, const Platform::TypeInfo* resolverType) {
        if constexpr (detail::BusVerbsDefined<T>()) ContextBusVerbs<T>::UnfollowStream(*this, action, resolverType);
    }

    template <class T>
    void StartTimer(std::shared_ptr<T> timer, const Platform::TypeInfo* resolverType) {
        if constexpr (detail::BusVerbsDefined<T>()) ContextBusVerbs<T>::StartTimer(*this, std::move(timer), resolverType);
    }
    template <class T>
    void StopTimer(const Platform::TypeInfo* resolverType) {
        if constexpr (detail::BusVerbsDefined<T>()) ContextBusVerbs<T>::StopTimer(*this, resolverType);
    }
    template <class T>
    void PauseTimer(const Platform::TypeInfo* resolverType) {
        if constexpr (detail::BusVerbsDefined<T>()) ContextBusVerbs<T>::PauseTimer(*this, resolverType);
    }
    template <class T>
    void UnpauseTimer(const Platform::TypeInfo* resolverType) {
        if constexpr (detail::BusVerbsDefined<T>()) ContextBusVerbs<T>::UnpauseTimer(*this, resolverType);
    }
    template <class T, class... A>
    void FollowTimer(const Listener<void(A...)>& action, const Platform::TypeInfo* resolverType,
                     int invocationOrder = 0) {
        if constexpr (detail::BusVerbsDefined<T>())
            ContextBusVerbs<T>::FollowTimer(*this, action, resolverType, invocationOrder);
    }
    template <class T, class S>
    void UnfollowTimer(const Listener<S>& action, const Platform::TypeInfo* resolverType) {
        if constexpr (detail::BusVerbsDefined<T>()) ContextBusVerbs<T>::UnfollowTimer(*this, action, resolverType);
    }

    // --- look-up ---

    // The service under (serviceType, id) through the chain, as a pointer to serviceType, or null.
    // With throwIfNotFound a miss throws ServiceResolutionException naming `resolverType` and this
    // context.
    void* Resolve(const Platform::TypeInfo& serviceType, const Platform::TypeInfo* resolverType,
                  const ServiceType::IdType& id, bool throwIfNotFound);
    template <class T>
    T* Resolve(const Platform::TypeInfo* resolverType = nullptr, const ServiceType::IdType& id = ServiceType::DEFAULT_ID,
               bool throwIfNotFound = true) {
        return static_cast<T*>(Resolve(Platform::TypeOf<T>(), resolverType, id, throwIfNotFound));
    }
    void* ResolveService(const Platform::TypeInfo& type, const Platform::TypeInfo* resolverType,
                         const ServiceType::IdType& id, bool throwIfNotFound) override {
        return Resolve(type, resolverType, id, throwIfNotFound);
    }

    // --- injection ---

    // Injects the object's marked members through this context, registers its admin members and
    // calls its Initialize() when it has one. While Initialize() runs, the object finds this
    // context through GetContextForObject even when it is no service of any store.
    template <class T>
    void FulfillDependencies(T* object);
    // Registers the object's admin members only.
    template <class T>
    void FulfillAdminDependencies(T* object);
    // Registers again the admin members of the components under every active context; runs when
    // admin mode is switched on (services injected while it was off stay unregistered).
    static void AdjustAllAdminAttributes();
    // Adds the object's Refresh to the per-frame list when it is refreshable.
    template <class T>
    void CheckRefresh(T* object) {
        if constexpr (std::is_convertible_v<T*, IRefreshable*>) {
            CheckRefresh(static_cast<IRefreshable*>(object));
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* refreshable = dynamic_cast<IRefreshable*>(object)) CheckRefresh(refreshable);
        }
    }
    void CheckRefresh(IRefreshable* refreshable);

    // --- process-wide ---

    // The context that owns the object (by identity: its most derived address): the active context
    // whose store created it, else the context whose injection is running its Initialize().
    // ServiceNotFoundException (naming `type`) otherwise. `resolverType` receives the object's
    // registered type when it is a created service.
    static Context& GetContextForObject(const void* identity, const Platform::TypeInfo* type,
                                        const Platform::TypeInfo** resolverType = nullptr);
    template <class T>
    static Context& GetContextForObject(const T* object) {
        return GetContextForObject(detail::IdentityOf(object), &Platform::TypeOf<T>());
    }
    static const std::unordered_set<Context*>& ActiveContexts();
    static void AddContextChangeListener(const Listener<void(Context&)>& listener);
    static void RemoveContextChangeListener(const Listener<void(Context&)>& listener);

    // --- parts ---

    ServiceLocator& Store() { return *serviceLocator_; }
    EventBus& Events() { return *eventBus_; }
    StreamBus& Streams() { return *streamBus_; }
    TimerBus& Timers() { return *timerBus_; }
    bool IsRegistered() const { return serviceLocator_ != nullptr; }
    // Whether the context sits on a scene object (a context made by code may not).
    bool IsAttached() const;
    Context* Parent() const { return hasParent_ ? parentContext_ : nullptr; }
    const std::vector<Context*>& ChildContexts() const { return childContexts_; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

protected:
    void Update() override { Refresh(); }
    void OnDestroy() override { Destroy(); }

private:
    template <class T>
    friend struct ContextBusVerbs;

    // The nearest bus of the chain that registered T (defined in framework/context/Context.h).
    template <class T, class B>
    B& NearestBus(std::unique_ptr<B> Context::*bus, const Platform::TypeInfo* resolverType);
    [[noreturn]] void ThrowBusResolution(std::unique_ptr<EventBus> Context::*, const Platform::TypeInfo* type,
                                         const Platform::TypeInfo* resolverType) const;
    [[noreturn]] void ThrowBusResolution(std::unique_ptr<StreamBus> Context::*, const Platform::TypeInfo* type,
                                         const Platform::TypeInfo* resolverType) const;
    [[noreturn]] void ThrowBusResolution(std::unique_ptr<TimerBus> Context::*, const Platform::TypeInfo* type,
                                         const Platform::TypeInfo* resolverType) const;
    // The buses as registration sees them: registering a type needs the common bus only.
    Bus<Event, IEvent>& EventTypes();
    Bus<Stream, IStream>& StreamTypes();
    Bus<Timer, ITimer>& TimerTypes();

    void RegisterItems();
    void RegisterChildContexts();
    void RunInitialize(IInitializable& object, const void* identity, const Platform::TypeInfo* type);
    void RegisterAdminDeclarations(Injector& in, const void* owner);
    static void RaiseContextChange(Context& context);
    void RescanAdminComponents();
    // Remembers how to re-scan components of a type for admin members (types met by injection).
    using AdminScan = void (*)(Context&, Platform::Engine::Component&);
    static void RememberAdminScan(const std::type_info& type, AdminScan scan);
    template <class T>
    static void AdminScanThunk(Context& context, Platform::Engine::Component& component) {
        if (auto* object = dynamic_cast<T*>(&component)) context.FulfillAdminDependencies(object);
    }

    std::unique_ptr<ServiceLocator> serviceLocator_;
    std::unique_ptr<EventBus> eventBus_;
    std::unique_ptr<StreamBus> streamBus_;
    std::unique_ptr<TimerBus> timerBus_;
    std::vector<std::string> installers_;
    std::vector<IInstaller*> monoInstallers_;
    std::vector<const MonoInstaller*> prefabInstallers_;
    std::vector<AssetInstaller*> assetInstallers_;
    std::shared_ptr<IInstaller> viewerSetup_;
    ListenerList<void()> refreshActions_;
    Context* parentContext_ = nullptr;
    std::vector<Context*> childContexts_;
    ContextInitializer::List contextInitializers_;
    std::string objectName_;
    bool hasParent_ = false;
    bool destroyed_ = false;

};

template <class T>
void Context::FulfillDependencies(T* object) {
    detail::CheckInjectHook<T>();
    if (object == nullptr) return;
    const Platform::TypeInfo* resolverType = &Platform::TypeOf<T>();
    const void* identity = detail::IdentityOf(object);
    if constexpr (HasInjectHook<T>) {
        if constexpr (std::is_base_of_v<Platform::Engine::Component, T>) RememberAdminScan(typeid(T), &AdminScanThunk<T>);
        Injector in(this, resolverType, identity, Injector::Mode::Inject);
        object->Inject(in);
        RegisterAdminDeclarations(in, identity);
    }
    if constexpr (std::is_convertible_v<T*, IInitializable*>) {
        RunInitialize(*object, identity, resolverType);
    }
}

template <class T>
void Context::FulfillAdminDependencies(T* object) {
    detail::CheckInjectHook<T>();
    if constexpr (HasInjectHook<T>) {
        if (object == nullptr) return;
        const void* identity = detail::IdentityOf(object);
        Injector in(this, &Platform::TypeOf<T>(), identity, Injector::Mode::AdminOnly);
        object->Inject(in);
        RegisterAdminDeclarations(in, identity);
    }
}

template <class T>
void FulfillThunk(Context& context, void* object) {
    context.FulfillDependencies(static_cast<T*>(object));
}

}  // namespace Lanmere::Tandrel
