#pragma once

#include <string>
#include <type_traits>

#include "sdk/core/cloud/TypeOperator.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Lanmere::Corvane::Tools::Cloud {

// The operator family for keys of persistent data domains. The local value is PersistentData.Get with
// T's zero value as the default; incoming values are converted with CorvaneJson::ConvertTo (a value
// it cannot convert becomes T's default, or its text for a text operator). A key absent locally takes
// the incoming value: SetPrefsIfDifferent stores it exactly as it came (a server integer stays a
// 64-bit integer), SetPrefsIfSuperior stores it converted. Subclasses give the comparison. Any thread.
template <class T>
class PersistentDataTypeOperator : public TypeOperator {
public:
    BoxedValue GetPrefsUntyped(std::string_view key, std::string_view domain) override {
        if constexpr (std::is_same_v<T, std::string>) {
            // A text has no zero value of its own: an absent key reads as nothing.
            if (!Core::PersistentData::Has(key, domain)) return BoxedValue();
        }
        return Box(GetPrefs(key, domain));
    }

    bool CheckIfDifferent(std::string_view key, std::string_view domain, const BoxedValue& value) override {
        if (!Core::PersistentData::Has(key, domain)) return true;
        return Compare(Convert(value), GetPrefs(key, domain)) != 0;
    }

    bool SetPrefsIfDifferent(std::string_view key, std::string_view domain, const BoxedValue& value) override {
        if (Core::PersistentData::Has(key, domain)) {
            const T converted = Convert(value);
            if (Compare(converted, GetPrefs(key, domain)) == 0) return false;
            SetPrefs(key, converted, domain);
            return true;
        }
        Core::PersistentData::Set(key, value, domain);
        return true;
    }

    std::int32_t CheckIfSuperior(std::string_view key, std::string_view domain, const BoxedValue& value,
                                 ComparisonType comparisonType) override {
        if (!Core::PersistentData::Has(key, domain)) return 1;
        const std::int32_t cmp = Compare(Convert(value), GetPrefs(key, domain));
        return cmp == 0 ? 0 : MergeWinner(cmp, comparisonType);
    }

    bool SetPrefsIfSuperior(std::string_view key, std::string_view domain, const BoxedValue& value,
                            ComparisonType comparisonType) override {
        const T converted = Convert(value);
        if (Core::PersistentData::Has(key, domain)) {
            const std::int32_t cmp = Compare(converted, GetPrefs(key, domain));
            if (cmp == 0 || MergeWinner(cmp, comparisonType) < 0) return false;
        }
        SetPrefs(key, converted, domain);
        return true;
    }

    virtual std::int32_t Compare(const T& a, const T& b) = 0;

    T GetPrefs(std::string_view key, std::string_view domain) { return Core::PersistentData::Get(key, T{}, domain); }
    void SetPrefs(std::string_view key, const T& value, std::string_view domain) {
        Core::PersistentData::Set(key, value, domain);
    }

private:
    static T Convert(const BoxedValue& value) { return CorvaneJson::ConvertTo<T>(value); }
};

}  // namespace Lanmere::Corvane::Tools::Cloud
