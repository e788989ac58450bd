/*
 * Checks that opened addresses are kept in memory in call order and, while a folder is installed,
 * also written to a record there.
 */
#include "platform/services/SystemBrowser.h"

#include <gtest/gtest.h>

#include "platform/tests/support/TempFolder.h"

namespace Platform::Services {
namespace {

class SystemBrowserTest : public ::testing::Test {
protected:
    // The body runs before the folder member is destroyed, so the browser is uninstalled before
    // its folder is deleted.
    ~SystemBrowserTest() override {
        SystemBrowser::Uninstall();
        SystemBrowser::ResetForTests();
    }
    Tests::TempFolder folder{"sovi-browser"};
};

TEST_F(SystemBrowserTest, AddressesAreKeptInOrderAndWrittenWhileInstalledButAnEmptyOneOpensNothing) {
    SystemBrowser::Open("https://example.invalid/before");  // not installed: kept, not written
    SystemBrowser::Install(folder.Path());
    SystemBrowser::Open("");
    // The quotes test the escaping: Opened() keeps them as given, the JSON line holds them as \".
    SystemBrowser::Open("https://example.invalid/privacy?a=\"b\"");

    EXPECT_EQ(SystemBrowser::Opened(),
              (std::vector<std::string>{"https://example.invalid/before", "https://example.invalid/privacy?a=\"b\""}));
    EXPECT_EQ(SystemBrowser::Record().Lines(),
              (std::vector<std::string>{R"({"call":"open","address":"https://example.invalid/privacy?a=\"b\""})"}));
    EXPECT_EQ(SystemBrowser::Record().File(), folder.Path() / "browser.jsonl");
}

}  // namespace
}  // namespace Platform::Services
