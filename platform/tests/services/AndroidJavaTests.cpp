/*
 * Checks a table of static methods kept in the process: a handler registered under a class and a
 * method name is found by CallStatic, gets its arguments as std::any values and answers with one.
 * The table is static state, so the fixture clears it after each test.
 */
#include "platform/services/AndroidJava.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>

namespace Platform::Services {
namespace {

class AndroidJavaTest : public ::testing::Test {
protected:
    ~AndroidJavaTest() override { AndroidJava::ResetForTests(); }
};

TEST_F(AndroidJavaTest, RegisteredStaticMethodReceivesItsArgumentsAndAnswers) {
    AndroidJava::RegisterStatic("com.lanmere.Device", "Add", [](const AndroidJava::Arguments& args) {
        // any_cast accepts just the stored type, hence std::int32_t{2} and std::int32_t{3} in the
        // call; the sum 5 goes back as std::int32_t too.
        return std::any(std::any_cast<std::int32_t>(args.at(0)) + std::any_cast<std::int32_t>(args.at(1)));
    });
    EXPECT_EQ(AndroidJava::CallStatic<std::int32_t>("com.lanmere.Device", "Add", std::int32_t{2}, std::int32_t{3}), 5);
    EXPECT_TRUE(AndroidJava::HasClass("com.lanmere.Device"));
}

TEST_F(AndroidJavaTest, MissingClassMethodOrTypeFailAsJavaDoes) {
    AndroidJava::RegisterStatic("com.lanmere.Device", "Name", [](const AndroidJava::Arguments&) {
        return std::any(std::string("phone"));
    });
    try {
        AndroidJava::CallStatic<std::string>("com.lanmere.Missing", "Name");
        // A call that returned normally would otherwise skip the catch and pass.
        FAIL();
    } catch (const AndroidJavaException& error) {
        EXPECT_STREQ(error.what(), "java.lang.ClassNotFoundException: com.lanmere.Missing");
    }
    EXPECT_THROW(AndroidJava::CallStatic<std::string>("com.lanmere.Device", "Other"), AndroidJavaException);
    // Class and method exist here; the std::string answer does not fit the requested type.
    EXPECT_THROW(AndroidJava::CallStatic<std::int64_t>("com.lanmere.Device", "Name"), AndroidJavaException);
    EXPECT_NO_THROW(AndroidJava::CallStatic("com.lanmere.Device", "Name"));  // a void call ignores the result
}

}  // namespace
}  // namespace Platform::Services
