#pragma once

#include <string>

#include "sdk/monetization/ModuleReflectionHelper.h"

namespace Lanmere::Corvane::Monetization::Internal {

// The mediation core's locators: which class serves the header-bidding interpreter. The base and
// the placeholder locator answer the placeholder interpreter; the Android module's locator
// (module "Corvane.Mediation.Android") answers the Android one.
class BaseAssemblyLocator : public ModuleAssemblyLocator {
public:
    // {BaseAmazonInterpreter → AmazonInterpreter()}.
    void Init() override;
    virtual std::string AmazonInterpreter() const;
};

class AssemblyLocatorPlaceholder final : public BaseAssemblyLocator {};

class AssemblyLocatorAndroid final : public BaseAssemblyLocator {
public:
    std::string AmazonInterpreter() const override;
};

}  // namespace Lanmere::Corvane::Monetization::Internal

namespace Lanmere::Corvane::Monetization::Internal::Max {

// The primary mediation's locators: which class serves its SDK's interpreter. The base answers the
// placeholder interpreter (this build has no locator of its own for other platforms); the Android
// module's locator (module "Corvane.Mediation.Max.Android") answers the Android one.
class BaseAssemblyLocator : public ModuleAssemblyLocator {
public:
    // {BaseMaxInterpreter → MaxInterpreter()}.
    void Init() override;
    virtual std::string MaxInterpreter() const;
};

class AssemblyLocatorAndroid final : public BaseAssemblyLocator {
public:
    std::string MaxInterpreter() const override;
};

}  // namespace Lanmere::Corvane::Monetization::Internal::Max
