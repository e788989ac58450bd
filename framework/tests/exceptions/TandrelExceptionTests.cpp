/*
 * Compares the message and data keys of the framework's exceptions with a table of expected
 * values, one row for each way of creating them. The table feeds a parameterised test, so a
 * failure names its row and the other rows still run. Separate tests cover what the table leaves
 * out: reading values back by type, null and empty input, catching through the standard base
 * class, and refusing a repeated key. The messages are compared word for word, so a changed text
 * in an exception must be changed here too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/ServiceType.h"
#include "framework/core/StreamState.h"
#include "framework/exceptions/BusAlreadyRegisteredException.h"
#include "framework/exceptions/ContextAlreadyInitializedException.h"
#include "framework/exceptions/EventResolutionException.h"
#include "framework/exceptions/IncompleteContextDefinitionException.h"
#include "framework/exceptions/IncompleteServiceDefinitionException.h"
#include "framework/exceptions/SceneContextCreationException.h"
#include "framework/exceptions/ServiceAlreadyAdoptedException.h"
#include "framework/exceptions/ServiceAlreadyRegisteredException.h"
#include "framework/exceptions/ServiceNotAssignableException.h"
#include "framework/exceptions/ServiceNotExposedException.h"
#include "framework/exceptions/ServiceNotFoundException.h"
#include "framework/exceptions/ServiceNotFoundInPrefabException.h"
#include "framework/exceptions/ServiceResolutionException.h"
#include "framework/exceptions/ServiceTypeException.h"
#include "framework/exceptions/StreamResolutionException.h"
#include "framework/exceptions/StreamStateException.h"
#include "framework/exceptions/SubcontextImpersistenceException.h"
#include "framework/exceptions/TimerAlreadyStartedException.h"
#include "framework/exceptions/TimerResolutionException.h"

namespace Game::Sample {
struct Timer {};
struct Asker {};
}  // namespace Game::Sample

namespace Lanmere::Tandrel {
namespace {

using Platform::TypeInfo;
using Platform::TypeOf;

const TypeInfo* const kTimer = &TypeOf<Game::Sample::Timer>();
const TypeInfo* const kAsker = &TypeOf<Game::Sample::Asker>();
// The two keys differ only in the id, so a message shows "Game.Sample.Timer (main)" for this one
// and plain "Game.Sample.Timer" for kPlain.
const ServiceType kTimerKey = ServiceType::Of<Game::Sample::Timer>("main");
const ServiceType kPlain = ServiceType::Of<Game::Sample::Timer>();

// A row of the table. To cover a new exception, add a row with a name of its own, since the name
// becomes part of the test's name.
struct ExceptionCase {
    const char* name;
    // Returns the base by value, so the concrete exception is cut down to its TandrelException
    // part. Message and data must therefore live in the base to be seen by the test. Being a
    // function, it creates the exception only when the test runs.
    std::function<TandrelException()> create;
    std::string message;
    // Expected keys in the order in which they were added, which is not alphabetical: ResolverType
    // comes before ContextName.
    std::vector<std::string> keys;
};

const std::vector<ExceptionCase>& Cases() {
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // until the program ends.
    static const std::vector<ExceptionCase> cases = {
        {"BusAlreadyRegistered", [] { return BusAlreadyRegisteredException::Create(kTimer); },
         "Bus 'Game.Sample.Timer' is already registered.", {"Type"}},
        {"ContextAlreadyInitialized", [] { return ContextAlreadyInitializedException::Create(kTimerKey); },
         "Cannot register service 'Game.Sample.Timer (main)' after context initialization.", {"Type"}},
        {"EventResolution", [] { return EventResolutionException::Create(kTimer, kAsker, "Scene"); },
         "Event 'Game.Sample.Timer' can not be resolved by service 'Game.Sample.Asker' located in context 'Scene'.",
         {"EventType", "ResolverType", "ContextName"}},
        {"IncompleteContextDefinition", [] { return IncompleteContextDefinitionException::Create(); },
         "Initialization method of the context is not defined.", {}},
        {"IncompleteServiceDefinition", [] { return IncompleteServiceDefinitionException::Create(kPlain); },
         "Initialization method of the service 'Game.Sample.Timer' is not defined.", {"Type"}},
        {"SceneContextCreation", [] { return SceneContextCreationException::Create(); },
         "SceneContextCreator can only be used with prefabs", {}},
        {"ServiceAlreadyAdopted", [] { return ServiceAlreadyAdoptedException::Create(kPlain); },
         "Service 'Game.Sample.Timer' is already adopted.", {"Type"}},
        {"ServiceAlreadyRegistered", [] { return ServiceAlreadyRegisteredException::Create(kPlain); },
         "Service 'Game.Sample.Timer' is already registered.", {"Type"}},
        {"ServiceAlreadyRegisteredWithId", [] { return ServiceAlreadyRegisteredException::Create(
                                                    ServiceType::Of<Game::Sample::Timer>("a")); },
         "Service 'Game.Sample.Timer (a)' is already registered.", {"Type"}},
        {"ServiceNotAssignable",
         [] { return ServiceNotAssignableException::Create(ServiceType::Of<Game::Sample::Asker>(), kTimerKey); },
         "Register type 'Game.Sample.Asker' must be assignable from service type 'Game.Sample.Timer (main)'.",
         {"RegisterType", "ServiceType"}},
        {"ServiceNotExposed", [] { return ServiceNotExposedException::Create(kTimerKey, "Spawned"); },
         "Service 'Game.Sample.Timer (main)' can not be found in any of the exposed types in context 'Spawned'.",
         {"Type", "ContextName"}},
        {"ServiceNotFound", [] { return ServiceNotFoundException::Create(kAsker); },
         "Service 'Game.Sample.Asker' can not be found in any of the active contexts.", {"Type"}},
        {"ServiceNotFoundInPrefab", [] { return ServiceNotFoundInPrefabException::Create("Cell", kTimer); },
         "Prefab 'Cell' does not contain component 'Game.Sample.Timer'.", {"PrefabName", "Type"}},
        {"ServiceResolution", [] { return ServiceResolutionException::Create(kTimerKey, kAsker, "Menu"); },
         "Service 'Game.Sample.Timer (main)' can not be resolved by service 'Game.Sample.Asker' located in "
         "context 'Menu'.",
         {"ServiceType", "ResolverType", "ContextName"}},
        {"ServiceType", [] { return ServiceTypeException::Create(kPlain); },
         "Service type 'Game.Sample.Timer' cannot be registered with Register method, use other suitable methods.",
         {"Type"}},
        {"StreamResolution", [] { return StreamResolutionException::Create(kTimer, kAsker, "Game"); },
         "Stream 'Game.Sample.Timer' can not be resolved by service 'Game.Sample.Asker' located in context 'Game'.",
         {"StreamType", "ResolverType", "ContextName"}},
        {"StreamState", [] { return StreamStateException::Create(kTimer, StreamState::PendingPause); },
         "Stream 'Game.Sample.Timer' is in an invalid state 'PendingPause'.", {"Type", "State"}},
        {"SubcontextImpersistence", [] { return SubcontextImpersistenceException::Create("Popups"); },
         "Subcontext 'Popups' of the project context must be placed at root or as a child of project context.",
         {"SubcontextName"}},
        {"TimerAlreadyStarted", [] { return TimerAlreadyStartedException::Create(kTimer); },
         "Timer 'Game.Sample.Timer' is already started.", {"Type"}},
        {"TimerResolution", [] { return TimerResolutionException::Create(kTimer, kAsker, "Loader"); },
         "Timer 'Game.Sample.Timer' can not be resolved by service 'Game.Sample.Asker' located in context 'Loader'.",
         {"TimerType", "ResolverType", "ContextName"}},
    };
    return cases;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ExceptionCase. Without it a parameter would be printed as raw bytes.
void PrintTo(const ExceptionCase& c, std::ostream* os) { *os << c.name; }

class TandrelExceptionTest : public ::testing::TestWithParam<ExceptionCase> {};

TEST_P(TandrelExceptionTest, MessageAndDataKeys) {
    const TandrelException exception = GetParam().create();
    EXPECT_EQ(exception.Message(), GetParam().message);
    std::vector<std::string> keys;
    // Collected into a vector so that one comparison covers missing keys, extra keys and their
    // order. An exception without data, such as SceneContextCreation, gives an empty vector.
    for (const auto& entry : exception.Data()) keys.push_back(entry.first);
    EXPECT_EQ(keys, GetParam().keys);
}

// The last argument replaces the running number with the row's name, as in
// AllTypes/TandrelExceptionTest.MessageAndDataKeys/StreamState. GoogleTest accepts only unique
// names made of letters, digits and underscores, so row names must not contain spaces or dots.
INSTANTIATE_TEST_SUITE_P(AllTypes, TandrelExceptionTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TandrelException, DataHoldsTheValuesAgain) {
    const auto resolution = ServiceResolutionException::Create(kTimerKey, kAsker, "Menu");
    // GetData returns a pointer that is null when the key or the type does not match. ASSERT stops
    // the test here, before the next line would follow a null pointer.
    ASSERT_NE(resolution.GetData<ServiceType>("ServiceType"), nullptr);
    EXPECT_EQ(*resolution.GetData<ServiceType>("ServiceType"), kTimerKey);
    // The stored value is itself a pointer, so one dereference gives the TypeInfo address that is
    // compared with kAsker.
    EXPECT_EQ(*resolution.GetData<const TypeInfo*>("ResolverType"), kAsker);
    EXPECT_EQ(*resolution.GetData<std::string>("ContextName"), "Menu");
    EXPECT_EQ(resolution.GetData<std::string>("ServiceType"), nullptr);  // stored as a key, not a text

    const auto state = StreamStateException::Create(kTimer, StreamState::Playing);
    EXPECT_EQ(*state.GetData<StreamState>("State"), StreamState::Playing);
}

TEST(TandrelException, MissingValuesPrintAsNothingOrNone) {
    // A null type prints as empty text, leaving just the quotes, while an empty ServiceType prints
    // as "(None)".
    EXPECT_EQ(BusAlreadyRegisteredException::Create(nullptr).Message(), "Bus '' is already registered.");
    EXPECT_EQ(ServiceAlreadyRegisteredException::Create(ServiceType()).Message(),
              "Service '(None)' is already registered.");
    // An empty id still counts as an id, so its brackets are printed, giving "(None) ()";
    // ServiceType() has no id and prints none.
    EXPECT_EQ(ServiceNotExposedException::Create(ServiceType(nullptr, ""), "").Message(),
              "Service '(None) ()' can not be found in any of the exposed types in context ''.");
    // The key is stored even when the type is null. GetData must find the entry and return a valid
    // pointer to a null value, otherwise this dereference would fail.
    EXPECT_EQ(*ServiceNotFoundException::Create(nullptr).GetData<const TypeInfo*>("Type"), nullptr);
}

TEST(TandrelException, IsARuntimeErrorAndRefusesDuplicateDataKeys) {
    try {
        throw ServiceTypeException::Create(kPlain);
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Game.Sample.Timer"), std::string::npos);
    }
    auto exception = TimerAlreadyStartedException::Create(kTimer);
    // Create has already stored "Type". The new value is an int and not a TypeInfo pointer, so the
    // refusal depends on the key alone and not on the type of the value.
    EXPECT_THROW(exception.AddData("Type", 1), std::invalid_argument);
}

}  // namespace
}  // namespace Lanmere::Tandrel
