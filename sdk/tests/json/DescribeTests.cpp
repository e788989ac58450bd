#include "sdk/core/json/Describe.h"

#include <gtest/gtest.h>

#include "sdk/tests/support/JsonTestRecords.h"

namespace Lanmere::Corvane::Tools {
namespace {

using detail::DeclaresDescribe;
using detail::Describable;

struct ByValue {
    template <class V>
    void Describe(V v) { (void)v; }
};
struct ConstList {
    template <class V>
    void Describe(V& v) const { (void)v; }
};
struct WrongCase {
    template <class V>
    void describe(V& v) { (void)v; }
};
struct Plain {
    int a = 0;
};
struct Inherits : JsonTestRecords::Animal {
    int extra = 0;
};

// The near misses are caught at compile time: the writer and reader static_assert on
// `Describable<T> || !DeclaresDescribe<T>` with the expected signature in the message.
static_assert(Describable<JsonTestRecords::Progress>);
static_assert(Describable<Inherits>);   // a base's list is the derived type's too
static_assert(!Describable<ByValue> && DeclaresDescribe<ByValue>);
static_assert(!Describable<ConstList> && DeclaresDescribe<ConstList>);
static_assert(!Describable<WrongCase> && DeclaresDescribe<WrongCase>);
static_assert(!Describable<Plain> && !DeclaresDescribe<Plain>);

TEST(Describe, MarkerIsFoundOnTheRecordOrItsBase) {
    JsonTestRecords::Progress progress;
    JsonTestRecords::Dog dog;
    JsonTestRecords::Unmarked unmarked;
    EXPECT_TRUE(detail::IsJsonSerializable(progress));
    EXPECT_TRUE(detail::IsJsonSerializable(dog));
    EXPECT_FALSE(detail::IsJsonSerializable(unmarked));
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
