#include "platform/runtime/Listener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Platform {
namespace {

struct Receiver {
    std::vector<std::string>* calls = nullptr;
    void OnFirst() { calls->push_back("first"); }
    void OnSecond() { calls->push_back("second"); }
    int Value(int x) const { return x * 2; }
};

using Action = ListenerList<void()>;

TEST(Listener, MemberListenersAreEqualByReceiverAndMethod) {
    Receiver a;
    Receiver b;
    EXPECT_EQ(PLATFORM_LISTENER(&a, &Receiver::OnFirst), PLATFORM_LISTENER(&a, &Receiver::OnFirst));
    EXPECT_FALSE(PLATFORM_LISTENER(&a, &Receiver::OnFirst) == PLATFORM_LISTENER(&b, &Receiver::OnFirst));
    EXPECT_FALSE(PLATFORM_LISTENER(&a, &Receiver::OnFirst) == PLATFORM_LISTENER(&a, &Receiver::OnSecond));
    EXPECT_EQ(std::hash<Listener<void()>>{}(PLATFORM_LISTENER(&a, &Receiver::OnFirst)),
              std::hash<Listener<void()>>{}(PLATFORM_LISTENER(&a, &Receiver::OnFirst)));
}

TEST(Listener, KeepsTheMethodNameAndCallsTheReceiver) {
    const Receiver r;
    auto listener = PLATFORM_LISTENER(&r, &Receiver::Value);
    EXPECT_EQ(listener.MethodName(), "Value");
    EXPECT_EQ(listener(21), 42);
}

TEST(Listener, LambdasGetAnIdentityWhenMade) {
    auto body = [] {};
    auto one = Listener<void()>::FromCallable(body, "OnTick");
    auto two = Listener<void()>::FromCallable(body, "OnTick");
    auto copy = one;
    EXPECT_EQ(one, copy);
    EXPECT_FALSE(one == two);
    EXPECT_EQ(one.MethodName(), "OnTick");
    auto adapted = Listener<void(int)>::Adapt(one, [](int) {});
    EXPECT_EQ(adapted.Id(), one.Id());
}

TEST(ListenerList, AddAppendsAndRemoveDropsTheLastEqualEntry) {
    std::vector<std::string> calls;
    Receiver r{&calls};
    const auto first = PLATFORM_LISTENER(&r, &Receiver::OnFirst);
    const auto second = PLATFORM_LISTENER(&r, &Receiver::OnSecond);

    Action list;
    EXPECT_TRUE(list.IsNull());
    list += first;
    list += second;
    list += first;
    ASSERT_EQ(list.Count(), 3u);

    const Action removed = list.Remove(first);
    ASSERT_EQ(removed.Count(), 2u);
    EXPECT_EQ(removed.Listeners()[0], first);
    EXPECT_EQ(removed.Listeners()[1], second);
    EXPECT_EQ(list.Count(), 3u) << "a list value never changes";

    Receiver other;
    EXPECT_EQ(removed.Remove(PLATFORM_LISTENER(&other, &Receiver::OnFirst)), removed);
    EXPECT_TRUE(Action(first).Remove(first).IsNull()) << "an empty list is the null list";
}

TEST(ListenerList, ListsCompareByTheirEntries) {
    Receiver r;
    const auto first = PLATFORM_LISTENER(&r, &Receiver::OnFirst);
    const auto second = PLATFORM_LISTENER(&r, &Receiver::OnSecond);
    EXPECT_EQ(Action().Add(first).Add(second), Action(first).Add(Action(second)));
    EXPECT_FALSE(Action().Add(first).Add(second) == Action().Add(second).Add(first));
    EXPECT_EQ(Action(), Action(first).Remove(first));
}

TEST(ListenerList, CallingTheWholeListYieldsTheLastValue) {
    int calls = 0;
    ListenerList<int(int)> list;
    list += Listener<int(int)>::FromCallable([&calls](int x) { ++calls; return x + 1; });
    list += Listener<int(int)>::FromCallable([&calls](int x) { ++calls; return x + 2; });
    EXPECT_EQ(list(10), 12);
    EXPECT_EQ(calls, 2);
    EXPECT_THROW(ListenerList<int(int)>()(1), std::bad_function_call);
}

}  // namespace
}  // namespace Platform
