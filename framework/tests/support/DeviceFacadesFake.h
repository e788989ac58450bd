/*
 * Provides two wrapper classes that answer from one shared set of values, and a guard object that
 * binds them to their facades. The wrappers are registered by type and get no pointer to the
 * guard, so both sides meet in the static behind State(). A value set through the guard is
 * therefore what a wrapper returns on its next call, with no new binding needed.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "framework/facades/BottomArea.h"
#include "framework/facades/IBottomAreaWrapper.h"
#include "framework/facades/INativeDataWrapper.h"
#include "framework/facades/NativeData.h"
#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "platform/runtime/TypeRegistry.h"

namespace Lanmere::Tandrel::Tests {

// Binds the NativeData and BottomArea facades, for the life of the object, to wrappers whose device
// facts and banner strip the test sets: SafeArea(), ScreenSize(), RelativeSafeHeight(), and
// ShowBanner(share) to call the bottom area's listeners as the SDK does when the strip changes.
// Both facades are unbound afterwards. One at a time per process.
class DeviceFacadesFake {
public:
    DeviceFacadesFake() {
        // The static state outlives the guard, so values and listeners left by an earlier one are
        // dropped here.
        State() = {};
        registry_.Add<FakeNativeData, Corvane::INativeDataWrapper>("Tandrel.Corvane");
        registry_.Add<FakeBottomArea, Corvane::IBottomAreaWrapper>("Tandrel.Corvane");
        // Earlier bindings are released before BindFrom, so both facades start unbound and take
        // their wrappers from this registry.
        Corvane::NativeData::Unbind();
        Corvane::BottomArea::Unbind();
        Corvane::NativeData::BindFrom(registry_);
        Corvane::BottomArea::BindFrom(registry_);
    }
    // Members are destroyed after the destructor body, so registry_ still exists while the facades
    // are unbound.
    ~DeviceFacadesFake() {
        Corvane::NativeData::Unbind();
        Corvane::BottomArea::Unbind();
    }
    // A copy's destructor would unbind the facades while the first object is still in use.
    DeviceFacadesFake(const DeviceFacadesFake&) = delete;
    DeviceFacadesFake& operator=(const DeviceFacadesFake&) = delete;

    Corvane::Rect& SafeArea() { return State().safeArea; }
    std::pair<std::int32_t, std::int32_t>& ScreenSize() { return State().screenSize; }
    // Writing through this reference changes the share silently; ShowBanner() also calls the
    // listeners.
    float& RelativeSafeHeight() { return State().relativeSafeHeight; }
    std::size_t PersistentListenerCount() const { return State().persistent.Count(); }
    // The strip changes: the persistent listeners hear the new share (0 when it is hidden).
    void ShowBanner(float share) {
        // Stored before the call, so a listener that asks for RelativeSafeHeight() already gets
        // the new share.
        State().relativeSafeHeight = share;
        // Both parameters receive the same share: ShowBanner(0.1f) calls the listeners with (0.1f,
        // 0.1f).
        Tools::SafeInvoke(State().persistent, share, share);
    }

private:
    struct Facts {
        Corvane::Rect safeArea;
        std::pair<std::int32_t, std::int32_t> screenSize{0, 0};
        float relativeSafeHeight = 0;
        ListenerList<void(float, float)> persistent;
    };
    // One instance for the process, created on first use. Two guards at once would overwrite each
    // other's values through it.
    static Facts& State() {
        static Facts facts;
        return facts;
    }

    // Only SafeArea() and ScreenSize() follow the test; the other answers are constants.
    class FakeNativeData final : public Corvane::INativeDataWrapper {
    public:
        static constexpr std::string_view SystemTypeName = "Lanmere.Tandrel.Corvane.NativeDataWrapper";
        std::string VersionCode() override { return "1.0"; }
        std::string StoreURL() override { return {}; }
        bool IsTablet() override { return false; }
        bool IsDarkModeOn() override { return false; }
        std::int32_t FontSize() override { return 0; }
        std::int32_t DisplaySize() override { return 0; }
        Corvane::Rect SafeArea() override { return State().safeArea; }
        std::pair<std::int32_t, std::int32_t> ScreenSize() override { return State().screenSize; }
        float PrefsFileSize() override { return 0; }
        float AllPrefsFileSize() override { return 0; }
        std::int32_t PrefsCount() override { return 0; }
        float AppSize() override { return 0; }
        float DataSize() override { return 0; }
        float CacheSize() override { return 0; }
        float SubstitutePrefsFileSize() override { return 0; }
        std::int32_t SubstitutePrefsCount() override { return 0; }
    };

    class FakeBottomArea final : public Corvane::IBottomAreaWrapper {
    public:
        static constexpr std::string_view SystemTypeName = "Lanmere.Tandrel.Corvane.BottomAreaWrapper";
        float RelativeSafeHeight() override { return State().relativeSafeHeight; }
        // Ordinary listeners are not kept, so ShowBanner() does not reach them; a listener has to
        // be added as persistent to hear a change.
        void AddListener(const Listener<void(float, float)>&) override {}
        void RemoveListener(const Listener<void(float, float)>&) override {}
        void AddPersistentListener(const Listener<void(float, float)>& l) override { State().persistent += l; }
        void RemovePersistentListener(const Listener<void(float, float)>& l) override { State().persistent -= l; }
        void AddCloseButtonListener(const Listener<void()>&) override {}
        void RemoveCloseButtonListener(const Listener<void()>&) override {}
        void TriggerVisibilityChanged() override {}
    };

    // A registry of its own keeps the fakes out of the global one.
    Platform::TypeRegistry registry_;
};

}  // namespace Lanmere::Tandrel::Tests
