/*
 * Checks that AnalyticsClient keeps one device identifier per folder in a file and reads it back
 * from there. The installed folder is global state, so the fixture uninstalls it after each test.
 */
#include "platform/services/AnalyticsClient.h"

#include <gtest/gtest.h>

#include "platform/engine/Files.h"
#include "platform/tests/support/TempFolder.h"

namespace Platform::Services {
namespace {

using Engine::Files;

class AnalyticsClientTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the client lets go of the folder while it
    // still exists.
    ~AnalyticsClientTest() override { AnalyticsClient::Uninstall(); }
    Tests::TempFolder folder{"sovi-analytics"};
};

TEST_F(AnalyticsClientTest, TheDeviceIdentifierIsMadeOncePerFolderAndReadBackFromItsFile) {
    EXPECT_EQ(AnalyticsClient::DeviceUniqueIdentifier(), "");   // no folder: none
    AnalyticsClient::Install(folder.Path());
    const std::string made = AnalyticsClient::DeviceUniqueIdentifier();
    EXPECT_EQ(made.size(), 32u);
    EXPECT_EQ(made.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Files::ReadAllText(folder / "device_id"), made + "\n");
    EXPECT_EQ(AnalyticsClient::DeviceUniqueIdentifier(), made);

    // The file's first line is the identifier; an empty one is replaced by a new identifier.
    ASSERT_TRUE(Files::WriteAllText(folder / "device_id", "kept-id\nsecond line\n"));
    // The edited file wins over the identifier returned earlier, so that value is not simply
    // remembered.
    EXPECT_EQ(AnalyticsClient::DeviceUniqueIdentifier(), "kept-id");
    ASSERT_TRUE(Files::WriteAllText(folder / "device_id", "\nkept-id\n"));
    // The blank first line counts as no identifier; the text on the second line is not used and is
    // overwritten.
    const std::string remade = AnalyticsClient::DeviceUniqueIdentifier();
    EXPECT_EQ(remade.size(), 32u);
    EXPECT_EQ(Files::ReadAllText(folder / "device_id"), remade + "\n");
}

}  // namespace
}  // namespace Platform::Services
