/*
 * Checks the message, the stored data and the inner exception for the forms of Create, which
 * differ in what failed: a component's arguments, a constructor call, or a getter. The arguments
 * passed select the form.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/exceptions/ServiceCreationFailureException.h"

namespace Game::Sample {
struct Board {};
}  // namespace Game::Sample

namespace Lanmere::Tandrel {
namespace {

using Platform::TypeInfo;
using Platform::TypeOf;

const ServiceType kKey = ServiceType::Of<Game::Sample::Board>();

TEST(ServiceCreationFailureException, ComponentFormListsTheGivenArguments) {
    // The vector type is spelled out to select the argument list form; a call with the key alone
    // means a null getter.
    auto none = ServiceCreationFailureException::Create(kKey, std::vector<const TypeInfo*>{});
    EXPECT_EQ(none.Message(),
              "Service 'Game.Sample.Board' (Component) requires a single GameObject argument. Use "
              "FromNew().WithArguments(gameObject). Given arguments: (none)");

    // A null entry stands for an argument without a type and is printed as "null" instead of being
    // followed.
    auto two = ServiceCreationFailureException::Create(kKey, {nullptr, &TypeOf<std::string>()});
    const std::string message(two.Message());
    EXPECT_EQ(message.substr(message.find("Given arguments: ")),
              "Given arguments: null, " + TypeOf<std::string>().FullName());
    // The component form stores just the key; the arguments appear in the message only.
    ASSERT_EQ(two.Data().size(), 1u);
    EXPECT_EQ(*two.GetData<ServiceType>("Type"), kKey);
    EXPECT_EQ(two.InnerException(), nullptr);
}

TEST(ServiceCreationFailureException, ConstructorFormKeepsTheFailure) {
    auto inner = std::make_exception_ptr(std::runtime_error("boom"));
    auto exception = ServiceCreationFailureException::Create(kKey, {&TypeOf<int>()}, inner);
    EXPECT_EQ(exception.Message(),
              "Service 'Game.Sample.Board' can't be created with the given ctor arguments: " + TypeOf<int>().FullName());
    // Exception pointers compare by the object they refer to, so this shows that the same failure
    // is kept and not a copy with an equal text.
    EXPECT_EQ(exception.InnerException(), inner);
    EXPECT_EQ(*exception.GetData<std::vector<std::string>>("ArgumentTypes"),
              std::vector<std::string>{TypeOf<int>().FullName()});
}

TEST(ServiceCreationFailureException, GetterForms) {
    auto null = ServiceCreationFailureException::Create(kKey);
    EXPECT_EQ(null.Message(), "Service 'Game.Sample.Board' can't be created with null getter.");
    // No function name is stored, because there was no getter to name.
    EXPECT_EQ(null.Data().size(), 1u);

    auto inner = std::make_exception_ptr(std::runtime_error("boom"));
    auto failed = ServiceCreationFailureException::Create(kKey, "GetBoard", inner);
    EXPECT_EQ(failed.Message(), "Service 'Game.Sample.Board' can't be created with the given getter: GetBoard");
    EXPECT_EQ(*failed.GetData<std::string>("FunctionName"), "GetBoard");
    EXPECT_EQ(failed.InnerException(), inner);
}

}  // namespace
}  // namespace Lanmere::Tandrel
