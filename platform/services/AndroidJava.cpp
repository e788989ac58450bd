#include "platform/services/AndroidJava.h"

#include <map>
#include <mutex>

namespace Platform::Services {
namespace {

struct Table {
    std::mutex mutex;
    // class name → method name → stand-in
    std::map<std::string, std::map<std::string, AndroidJava::StaticMethod, std::less<>>, std::less<>> classes;
};

Table& Classes() {
    static Table table;
    return table;
}

}  // namespace

void AndroidJava::RegisterStatic(std::string className, std::string methodName, StaticMethod method) {
    auto& table = Classes();
    std::lock_guard lock(table.mutex);
    table.classes[std::move(className)].insert_or_assign(std::move(methodName), std::move(method));
}

bool AndroidJava::HasClass(std::string_view className) {
    auto& table = Classes();
    std::lock_guard lock(table.mutex);
    return table.classes.find(className) != table.classes.end();
}

std::any AndroidJava::CallStaticUntyped(std::string_view className, std::string_view methodName,
                                        const Arguments& arguments) {
    StaticMethod method;
    {
        auto& table = Classes();
        std::lock_guard lock(table.mutex);
        const auto found = table.classes.find(className);
        if (found == table.classes.end()) {
            throw AndroidJavaException("java.lang.ClassNotFoundException: " + std::string(className));
        }
        const auto entry = found->second.find(methodName);
        if (entry == found->second.end()) {
            throw AndroidJavaException("java.lang.NoSuchMethodError: no static method \"" + std::string(methodName) +
                                       "\" in class " + std::string(className));
        }
        method = entry->second;
    }
    return method(arguments);
}

void AndroidJava::ResetForTests() {
    auto& table = Classes();
    std::lock_guard lock(table.mutex);
    table.classes.clear();
}

}  // namespace Platform::Services
