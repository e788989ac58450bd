#pragma once

#include <string_view>

#include "framework/admin/AdminMethodRegistry.h"
#include "framework/admin/AdminValueRegistry.h"
#include "framework/admin/TandrelAdminLateRegistry.h"
#include "framework/facades/ISuperUserWrapper.h"
#include "framework/facades/SuperUser.h"
#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "platform/runtime/TypeRegistry.h"

namespace Lanmere::Tandrel::Tests {

// Binds the SuperUser facade to a switchable admin mode for the life of the object and leaves the
// admin registries empty and the late registry unarmed afterwards. One at a time per process.
class AdminModeFake {
public:
    explicit AdminModeFake(bool active) {
        State() = {};
        State().active = active;
        Reset();
        registry_.Add<Wrapper, Corvane::ISuperUserWrapper>("Tandrel.Corvane");
        Corvane::SuperUser::Unbind();
        Corvane::SuperUser::BindFrom(registry_);
    }
    ~AdminModeFake() {
        Reset();
        Corvane::SuperUser::Unbind();
    }
    AdminModeFake(const AdminModeFake&) = delete;
    AdminModeFake& operator=(const AdminModeFake&) = delete;

    // Switches admin mode on and calls the activation listeners.
    void Activate() {
        State().active = true;
        Tools::SafeInvoke(State().listeners);
    }
    std::size_t ActivationListeners() const { return State().listeners.Count(); }

private:
    struct Data {
        bool active = false;
        ListenerList<void()> listeners;
    };
    static Data& State() {
        static Data data;
        return data;
    }
    static void Reset() {
        TandrelAdminLateRegistry::Reset();
        AdminValueRegistry::Clear();
        AdminMethodRegistry::Clear();
    }

    class Wrapper final : public Corvane::ISuperUserWrapper {
    public:
        static constexpr std::string_view SystemTypeName = "Lanmere.Tandrel.Corvane.SuperUserWrapper";
        bool IsActive() override { return State().active; }
        void AddAdminActivatedListener(const Listener<void()>& l) override { State().listeners += l; }
        void RemoveAdminActivatedListener(const Listener<void()>& l) override { State().listeners -= l; }
    };

    Platform::TypeRegistry registry_;
};

}  // namespace Lanmere::Tandrel::Tests
