#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/cloud/TypeOperator.h"

namespace Lanmere::Corvane::Tools::Cloud {

// The operator family for keys of the key-value preference store. The subclasses give the
// comparison, the typed access and the conversion of incoming values; a value the conversion cannot
// take raises its error and nothing is written. The conversion comes before the presence test,
// except in CheckIfSuperior, where an absent key wins without converting anything.
// Works on the live application's store, looked up at every call, or on the store it is given (not
// owned; it must outlive the operator). Main thread, as the store is.
template <class T>
class PrefsTypeOperator : public TypeOperator {
public:
    PrefsTypeOperator() = default;
    explicit PrefsTypeOperator(Platform::Engine::PreferenceStore& store) : store_(&store) {}

    BoxedValue GetPrefsUntyped(std::string_view key, std::string_view) override { return Box(GetPrefs(key)); }

    bool CheckIfDifferent(std::string_view key, std::string_view, const BoxedValue& value) override {
        const T typed = GetTypedValue(value);
        if (!Store().HasKey(key)) return true;
        return Compare(typed, GetPrefs(key)) != 0;
    }

    bool SetPrefsIfDifferent(std::string_view key, std::string_view, const BoxedValue& value) override {
        const T typed = GetTypedValue(value);
        if (Store().HasKey(key) && Compare(typed, GetPrefs(key)) == 0) return false;
        SetPrefs(key, typed);
        return true;
    }

    std::int32_t CheckIfSuperior(std::string_view key, std::string_view, const BoxedValue& value,
                                 ComparisonType comparisonType) override {
        if (!Store().HasKey(key)) return 1;
        const std::int32_t cmp = Compare(GetTypedValue(value), GetPrefs(key));
        return cmp == 0 ? 0 : MergeWinner(cmp, comparisonType);
    }

    bool SetPrefsIfSuperior(std::string_view key, std::string_view, const BoxedValue& value,
                            ComparisonType comparisonType) override {
        const T typed = GetTypedValue(value);
        if (Store().HasKey(key)) {
            const std::int32_t cmp = Compare(typed, GetPrefs(key));
            if (cmp == 0 || MergeWinner(cmp, comparisonType) < 0) return false;
        }
        SetPrefs(key, typed);
        return true;
    }

    virtual std::int32_t Compare(const T& a, const T& b) = 0;
    virtual T GetPrefs(std::string_view key) = 0;
    virtual void SetPrefs(std::string_view key, const T& value) = 0;
    virtual T GetTypedValue(const BoxedValue& value) = 0;

protected:
    Platform::Engine::PreferenceStore& Store() {
        return store_ != nullptr ? *store_ : Platform::Engine::Application::Current().Preferences();
    }

private:
    Platform::Engine::PreferenceStore* store_ = nullptr;
};

}  // namespace Lanmere::Corvane::Tools::Cloud
