/*
 * Checks the names that TypeOf reports and how TypeRegistry finds and creates types by those
 * names. The sample types live in a namespace of their own because it becomes part of each
 * expected name. TypeOf results are compared by address, so there must be one description per
 * type.
 */
#include <gtest/gtest.h>

#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/TypeRegistry.h"

namespace Lanmere::Tandrel::Sample {
// The virtual destructor lets a created object be deleted through this base and makes the
// dynamic_cast below possible.
struct Service {
    virtual ~Service() = default;
};
struct Outer {
    struct Inner {
        // States the name outright, with a plus sign between the outer and the nested type.
        static constexpr std::string_view SystemTypeName = "Lanmere.Tandrel.Sample.Outer+Inner";
    };
};
template <class T>
struct Pool {};
struct Derived : Service {};
struct Abstract {
    virtual ~Abstract() = default;
    virtual void Run() = 0;
};
}  // namespace Lanmere::Tandrel::Sample

namespace Platform {
namespace {

using namespace Lanmere::Tandrel::Sample;

TEST(TypeInfo, NamesFollowTheDottedForm) {
    EXPECT_EQ(TypeOf<Service>().FullName(), "Lanmere.Tandrel.Sample.Service");
    EXPECT_EQ(TypeOf<Service>().Name(), "Service");
    EXPECT_EQ(TypeOf<Service>().Namespace(), "Lanmere.Tandrel.Sample");
    EXPECT_EQ(TypeOf<Outer::Inner>().FullName(), "Lanmere.Tandrel.Sample.Outer+Inner");
    EXPECT_EQ(TypeOf<Outer::Inner>().Name(), "Inner");
    EXPECT_EQ(TypeOf<Pool<Service>>().FullName(),
              "Lanmere.Tandrel.Sample.Pool<Lanmere.Tandrel.Sample.Service>");
    // The short name drops only the template's own namespace. Cutting at the last dot of the full
    // name would leave "Service>".
    EXPECT_EQ(TypeOf<Pool<Service>>().Name(), "Pool<Lanmere.Tandrel.Sample.Service>");
    // References and const are stripped, so both spellings lead to the same object.
    EXPECT_EQ(&TypeOf<const Service&>(), &TypeOf<Service>());
}

TEST(TypeRegistry, CreatesByFullAndQualifiedName) {
    TypeRegistry registry;
    registry.Add<Service>("Tandrel.Sample");
    // The second type argument names the base, which BaseType then reports.
    registry.Add<Derived, Service>("Tandrel.Sample");
    EXPECT_EQ(TypeOf<Derived>().BaseType(), &TypeOf<Service>());

    auto byName = registry.Create<Service>("Lanmere.Tandrel.Sample.Derived");
    ASSERT_NE(byName, nullptr);
    // The pointer type says only Service; the cast proves that a Derived was made.
    EXPECT_NE(dynamic_cast<Derived*>(byName.get()), nullptr);

    auto qualified = registry.Create<Service>(
        "Lanmere.Tandrel.Sample.Derived, Tandrel.Sample, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_NE(qualified, nullptr);
    // The full name is registered, but a module name that does not match rules the type out.
    EXPECT_EQ(registry.Find("Lanmere.Tandrel.Sample.Derived, Other.Module"), nullptr);
    EXPECT_EQ(TypeOf<Derived>().AssemblyQualifiedName(),
              "Lanmere.Tandrel.Sample.Derived, Tandrel.Sample, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
}

TEST(TypeRegistry, RefusesWhatItCannotCreate) {
    TypeRegistry registry;
    // Registering an abstract type is allowed; only creating it fails, with null and no exception.
    registry.Add<Abstract>();
    registry.Add<Service>();
    EXPECT_EQ(registry.Create<Abstract>("Lanmere.Tandrel.Sample.Abstract"), nullptr);
    EXPECT_EQ(registry.Create<Service>("Lanmere.Tandrel.Sample.Unknown"), nullptr);
    EXPECT_FALSE(registry.CanCreate(TypeOf<Abstract>()));
    EXPECT_TRUE(registry.CanCreate(TypeOf<Service>()));
}

// A different type that claims the name of Service, to cause a clash.
struct Impostor {
    static constexpr std::string_view SystemTypeName = "Lanmere.Tandrel.Sample.Service";
};

TEST(TypeRegistry, DuplicateNameIsRefused) {
    TypeRegistry registry;
    registry.Add<Service>();
    registry.Add<Service>();  // the same type again is harmless
    EXPECT_THROW(registry.Add<Impostor>(), std::logic_error);
}

}  // namespace
}  // namespace Platform
