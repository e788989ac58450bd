/*
 * Builds, runs and tears down a tree of contexts, each with its own service store and event,
 * stream and timer buses. Register() creates these, runs the installers and then registers the
 * child contexts. Initialize() follows, taking the context's own services before its children,
 * while Destroy() takes the contexts below first. Lookups start at one context and climb the
 * parent links. Process-wide sets of living and active contexts let an object be traced to its
 * context, and teardown consults them before following a stored pointer.
 */
#include "framework/context/Context.h"

#include <exception>
#include <stdexcept>

#include "framework/admin/AdminMethodRegistry.h"
#include "framework/admin/AdminValueRegistry.h"
#include "framework/admin/TandrelAdminLateRegistry.h"
#include "framework/context/AssetInstaller.h"
#include "framework/context/IInstaller.h"
#include "framework/context/Installer.h"
#include "framework/context/MonoInstaller.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "framework/exceptions/EventResolutionException.h"
#include "framework/exceptions/ServiceNotFoundException.h"
#include "framework/exceptions/SubcontextImpersistenceException.h"
#include "framework/exceptions/ServiceResolutionException.h"
#include "framework/exceptions/StreamResolutionException.h"
#include "framework/exceptions/TimerResolutionException.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "platform/runtime/TypeRegistry.h"

namespace Lanmere::Tandrel {
namespace {

struct TempDependent {
    Context* context = nullptr;
    const Platform::TypeInfo* type = nullptr;
};

// Contexts between Register() and Destroy(); one that is merely constructed is in LivingContexts()
// but not here.
std::unordered_set<Context*>& ActiveSet() {
    static std::unordered_set<Context*> contexts;
    return contexts;
}

std::unordered_map<const void*, TempDependent>& TempDependentObjects() {
    static std::unordered_map<const void*, TempDependent> objects;
    return objects;
}

// Every context object that exists, so that a context going away can unlink itself from a parent
// and children that are still there.
std::unordered_set<Context*>& LivingContexts() {
    static std::unordered_set<Context*> contexts;
    return contexts;
}

ListenerList<void(Context&)>& OnContextChange() {
    static ListenerList<void(Context&)> listeners;
    return listeners;
}

}  // namespace

Context::Context(std::string objectName) : objectName_(std::move(objectName)) { LivingContexts().insert(this); }

// Copies only the installer setup and the name. The parent link, children, store and buses are
// left out, so a copy has to be registered itself before use.
Context::Context(const Context& other)
    : Cloneable<Context>(other),
      installers_(other.installers_),
      monoInstallers_(other.monoInstallers_),
      prefabInstallers_(other.prefabInstallers_),
      assetInstallers_(other.assetInstallers_),
      viewerSetup_(other.viewerSetup_),
      objectName_(other.objectName_) {
    LivingContexts().insert(this);
}

// A std::logic_error from GetGameObject() is read as "not attached"; an exception of another type
// passes through.
bool Context::IsAttached() const {
    try {
        (void)GetGameObject();
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

void Context::RemapReferences(const Platform::Engine::CloneMap& map) {
    // Component installers of the copied hierarchy are the copy's own.
    for (IInstaller*& installer : monoInstallers_) {
        // The cast across to Object skips installers that are not engine objects. An installer
        // without a counterpart in the map keeps its original pointer.
        if (auto* object = dynamic_cast<Platform::Engine::Object*>(installer)) {
            if (auto* copy = dynamic_cast<IInstaller*>(map.Find(object))) installer = copy;
        }
    }
}

Context::~Context() {
    if (!destroyed_ && serviceLocator_ != nullptr) {
        try {
            Destroy();
        } catch (const std::exception& exception) {
            // A destructor cannot pass the failure of a Dismiss() on; report it as a failed listener.
            try {
                Tools::SafeListenerExtensions::OnCatch(exception, "Dismiss");
            } catch (...) {
            }
        }
    }
    ActiveSet().erase(this);
    LivingContexts().erase(this);
    // A parent normally outlives its children; when it does not, neither keeps a dangling link.
    for (Context* child : childContexts_) {
        // Membership is tested before the pointer is followed, since a child may already be
        // deleted. The parent comparison leaves alone a child that has since been registered under
        // another context.
        if (LivingContexts().contains(child) && child->parentContext_ == this) {
            child->parentContext_ = nullptr;
            child->hasParent_ = false;
        }
    }
    if (parentContext_ != nullptr && LivingContexts().contains(parentContext_)) {
        std::erase(parentContext_->childContexts_, this);
        // Both stores are needed: the parent drops what it adopted from this store before the
        // store is freed with this object.
        if (parentContext_->serviceLocator_ != nullptr && serviceLocator_ != nullptr) {
            parentContext_->serviceLocator_->ForgetAdoptionsFrom(*serviceLocator_);
        }
    }
}

void Context::Register(Context* parent) {
    TandrelAdminLateRegistry::SetAdjustAction(&Context::AdjustAllAdminAttributes);
    // The store and buses have to exist before RegisterItems(), whose installers register into
    // them. The parent link is also set before then, so that lookups during installation can
    // climb.
    serviceLocator_ = std::make_unique<ServiceLocator>(*this);
    eventBus_ = std::make_unique<EventBus>();
    streamBus_ = std::make_unique<StreamBus>();
    timerBus_ = std::make_unique<TimerBus>();
    ActiveSet().insert(this);
    parentContext_ = parent;
    hasParent_ = parent != nullptr;
    if (IsAttached()) objectName_ = GetGameObject().Name();
    RegisterItems();
    RegisterChildContexts();
}

void Context::RegisterItems() {
    for (const std::string& name : installers_) {
        std::unique_ptr<Installer> installer = Platform::TypeRegistry::Global().Create<Installer>(name);
        if (installer == nullptr) {
            throw std::invalid_argument("Installer class '" + name + "' of context '" + objectName_ +
                                        "' is unknown or does not derive from Lanmere.Tandrel.Installer.");
        }
        // The installer object lives only for this pass of the loop, so nothing it registers may
        // keep a pointer to it.
        installer->Install(*this);
    }
    for (IInstaller* installer : monoInstallers_) installer->Install(*this);
    for (const MonoInstaller* prefab : prefabInstallers_) {
        // The prefab is copied under this context's game object and the copy does the installing,
        // so a context with prefab installers must be attached.
        MonoInstaller& copy = Platform::Engine::GameObject::Instantiate(*prefab, &GetGameObject());
        copy.Install(*this);
    }
    for (AssetInstaller* installer : assetInstallers_) installer->Install(*this);
    if (viewerSetup_) viewerSetup_->Install(*this);
    // Runs once, after the last installer, so it works on the registrations of all of them.
    serviceLocator_->ProcessInstalls();
}

void Context::RegisterChildContexts() {
    for (std::size_t i = 0; i < contextInitializers_.size(); ++i) {
        ContextInitializer& initializer = *contextInitializers_[i];
        Context* child = initializer.Initialize();
        childContexts_.push_back(child);
        child->Register(this);
        // Adoption comes after the child's Register(), which creates the store being read and runs
        // the child's installers.
        serviceLocator_->AdoptServices(child->Store(), initializer.exposedServiceTypes);
    }
}

IncompleteContextInitializer& Context::RegisterContext() {
    auto initializer = std::make_unique<IncompleteContextInitializer>();
    initializer->initializersRef = &contextInitializers_;
    // The initializer is a heap object, so this reference stays valid when the owning pointer
    // moves into the vector and when the vector grows.
    auto& result = *initializer;
    contextInitializers_.push_back(std::move(initializer));
    return result;
}

void Context::Initialize() {
    // One pause for the whole process while the tree initialises: events sent meanwhile reach their
    // listeners once the outermost initialisation ends. A failure part-way closes this pause (the
    // queued events wait for the next send or unpause) instead of leaving sending paused for good.
    EventBus::ScopedPause pause;
    serviceLocator_->Initialize();
    // The size is read on each pass, so a child appended by LateRegisterContext() during the loop
    // is initialised too.
    for (std::size_t i = 0; i < childContexts_.size(); ++i) childContexts_[i]->Initialize();
    pause.Unpause();
}

void Context::CheckPersistence() {
    for (std::size_t i = 0; i < childContexts_.size(); ++i) {
        Platform::Engine::GameObject& child = childContexts_[i]->GetGameObject();
        // A child at the root of the scene is marked on its own, one below this context's object
        // is accepted as it is, and one below some other object is rejected.
        if (child.Parent() == nullptr) {
            child.SurviveSceneLoads();
        } else if (!child.IsChildOf(GetGameObject())) {
            throw SubcontextImpersistenceException::Create(child.Name());
        }
    }
}

// The late child is registered but not initialised here and, unlike in RegisterChildContexts(),
// none of its services are adopted by this store.
void Context::LateRegisterContext(Context& context) {
    childContexts_.push_back(&context);
    context.Register(this);
}

void Context::Refresh() {
    if (!refreshActions_.IsNull()) Tools::SafeInvoke(refreshActions_);
    if (timerBus_ != nullptr) timerBus_->Refresh();
}

// These three dereference buses created by Register() and must not be called earlier.
Bus<Event, IEvent>& Context::EventTypes() { return *eventBus_; }
Bus<Stream, IStream>& Context::StreamTypes() { return *streamBus_; }
Bus<Timer, ITimer>& Context::TimerTypes() { return *timerBus_; }

// The unnamed member pointer only selects the overload: NearestBus() passes the bus member it
// searched, and its type decides which exception is thrown.
void Context::ThrowBusResolution(std::unique_ptr<EventBus> Context::*, const Platform::TypeInfo* type,
                                 const Platform::TypeInfo* resolverType) const {
    throw EventResolutionException::Create(type, resolverType, objectName_);
}
void Context::ThrowBusResolution(std::unique_ptr<StreamBus> Context::*, const Platform::TypeInfo* type,
                                 const Platform::TypeInfo* resolverType) const {
    throw StreamResolutionException::Create(type, resolverType, objectName_);
}
void Context::ThrowBusResolution(std::unique_ptr<TimerBus> Context::*, const Platform::TypeInfo* type,
                                 const Platform::TypeInfo* resolverType) const {
    throw TimerResolutionException::Create(type, resolverType, objectName_);
}

void Context::Destroy() {
    if (destroyed_) return;
    // Set before any work, so a call that comes back in during teardown returns at once. A later
    // call does not retry a failed teardown either.
    destroyed_ = true;
    // The contexts registered below this one go first (a scene context below the project context
    // when the application tears everything down at once), so that their services still reach this
    // context's buses and services while they are dismissed.
    std::vector<Context*> below;
    for (Context* context : ActiveSet()) {
        if (context != this && context->hasParent_ && context->parentContext_ == this) below.push_back(context);
    }
    std::exception_ptr failure;
    for (Context* context : below) {
        // Destroying an earlier entry may have destroyed or even deleted this one, so membership
        // is tested before the pointer is followed.
        if (!ActiveSet().contains(context)) continue;
        try {
            context->Destroy();
        } catch (...) {
            // Only the first failure is kept. The remaining contexts, the services and the admin
            // registries still get their turn before it is rethrown at the end.
            if (!failure) failure = std::current_exception();
        }
    }
    if (serviceLocator_ != nullptr) {
        try {
            serviceLocator_->ResetServices();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    refreshActions_ = {};
    AdminValueRegistry::RemoveByContext(this);
    AdminMethodRegistry::RemoveByContext(this);
    ActiveSet().erase(this);
    // Raised after removal from the active set, so listeners that read ActiveContexts() no longer
    // find this context.
    RaiseContextChange(*this);
    if (failure) std::rethrow_exception(failure);
}

void Context::CheckRefresh(IRefreshable* refreshable) {
    refreshActions_ += MakeListener(refreshable, &IRefreshable::Refresh, "Refresh");
}

void* Context::Resolve(const Platform::TypeInfo& serviceType, const Platform::TypeInfo* resolverType,
                       const ServiceType::IdType& id, bool throwIfNotFound) {
    const ServiceType key(&serviceType, id);
    // The nearest context wins. With a scene context below a project context, the scene store is
    // asked first and then the project store, where hasParent_ is false and the walk stops. The
    // error names the context where the search began.
    for (Context* context = this;; context = context->parentContext_) {
        if (void* service = context->serviceLocator_->GetService(key)) return service;
        if (!context->hasParent_) break;
    }
    if (throwIfNotFound) throw ServiceResolutionException::Create(key, resolverType, objectName_);
    return nullptr;
}

void Context::RunInitialize(IInitializable& object, const void* identity, const Platform::TypeInfo* type) {
    auto& objects = TempDependentObjects();
    // While the object initialises, this entry lets GetContextForObject() find its context even if
    // no store knows the object. A duplicate identity throws before the guard below exists, so the
    // entry of the outer run survives.
    if (!objects.emplace(identity, TempDependent{this, type}).second) {
        throw std::invalid_argument("An item with the same key has already been added. Key: " + type->FullName());
    }
    // The entry goes whether Initialize() returns or throws.
    struct Leave {
        const void* identity;
        ~Leave() { TempDependentObjects().erase(identity); }
    } leave{identity};
    object.Initialize();
}

void Context::RegisterAdminDeclarations(Injector& in, const void* owner) {
    bool found = false;
    for (AdminValueDeclaration& d : in.AdminValues()) {
        found = true;
        AdminValueRegistry::RegisterMember(
            AdminMember{in.ResolverType(), d.offset, d.name},
            AdminValueEntry{std::move(d.path), std::move(d.choices), owner, this, d.valueType, std::move(d.get),
                            std::move(d.set)});
    }
    for (AdminMethodDeclaration& d : in.AdminMethods()) {
        found = true;
        AdminMethodRegistry::RegisterMethod(std::move(d.path),
                                            AdminMethodEntry{owner, std::move(d.arguments), this, std::move(d.invoke)});
    }
    // One notification covers the whole batch, and an injector without declarations raises none.
    if (found) RaiseContextChange(*this);
}

void Context::AdjustAllAdminAttributes() {
    // Copied: a re-scan may create or destroy contexts.
    const std::vector<Context*> contexts(ActiveSet().begin(), ActiveSet().end());
    for (Context* context : contexts) {
        if (ActiveSet().contains(context)) context->RescanAdminComponents();
    }
}

namespace {
std::unordered_map<std::type_index, void (*)(Context&, Platform::Engine::Component&)>& AdminScans() {
    static std::unordered_map<std::type_index, void (*)(Context&, Platform::Engine::Component&)> scans;
    return scans;
}
}  // namespace

void Context::RememberAdminScan(const std::type_info& type, AdminScan scan) { AdminScans().emplace(type, scan); }

void Context::RescanAdminComponents() {
    if (!IsAttached() || AdminScans().empty()) return;
    for (Platform::Engine::Component* component : GetGameObject().GetComponentsInChildren<Platform::Engine::Component>()) {
        if (!component->Enabled()) continue;
        // typeid gives the component's most derived type, so a scan remembered for a base class is
        // not used for a derived component.
        auto it = AdminScans().find(typeid(*component));
        if (it != AdminScans().end()) it->second(*this, *component);
    }
}

Context& Context::GetContextForObject(const void* identity, const Platform::TypeInfo* type,
                                      const Platform::TypeInfo** resolverType) {
    // Stores are searched before the running Initialize() calls, so a created service reports the
    // type its store knows. The resolverType output is written only on success.
    for (Context* context : ActiveSet()) {
        if (context->serviceLocator_ != nullptr && context->serviceLocator_->ContainsServiceInstance(identity)) {
            if (resolverType != nullptr) *resolverType = context->serviceLocator_->InstanceType(identity);
            return *context;
        }
    }
    auto& objects = TempDependentObjects();
    auto it = objects.find(identity);
    if (it != objects.end()) {
        if (resolverType != nullptr) *resolverType = it->second.type;
        return *it->second.context;
    }
    throw ServiceNotFoundException::Create(type);
}

// This is the live set, not a copy: registering or destroying a context while iterating over it
// can invalidate the iteration.
const std::unordered_set<Context*>& Context::ActiveContexts() { return ActiveSet(); }

void Context::AddContextChangeListener(const Listener<void(Context&)>& listener) { OnContextChange() += listener; }

void Context::RemoveContextChangeListener(const Listener<void(Context&)>& listener) {
    OnContextChange() -= listener;
}

void Context::RaiseContextChange(Context& context) {
    if (!OnContextChange().IsNull()) Tools::SafeInvoke(OnContextChange(), context);
}

}  // namespace Lanmere::Tandrel
