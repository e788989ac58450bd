/*
 * Tests a cache of markers keyed by a class or a field together with the marker type. The caller
 * passes a lookup that runs when the cache has no entry, and the tests count its calls to tell a
 * cached answer from a fresh one.
 */
#include "framework/tools/AttributeCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Lanmere::Tandrel::Tools {
namespace {

struct PathMarker {
    std::string Path;
};
struct OtherMarker {};
struct Owner {};

TEST(AttributeCache, AFoundMarkerIsLookedUpOnce) {
    AttributeCache cache;
    const AttributeCache::Field field{&Platform::TypeOf<Owner>(), "level_"};
    int lookups = 0;
    auto lookup = [&] {
        ++lookups;
        return std::make_shared<const PathMarker>(PathMarker{"Game/Level"});
    };
    EXPECT_EQ(cache.GetAttribute<PathMarker>(field, lookup)->Path, "Game/Level");
    // GetAttribute has already stored the marker, so IsDefined answers from the same entry and the
    // count stays at 1.
    EXPECT_TRUE(cache.IsDefined<PathMarker>(field, lookup));
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(cache.Size(), 1u);
}

// A lookup that returns null stores nothing, so each question runs it again and a marker that
// turns up later can still be found.
TEST(AttributeCache, AMissIsNotRemembered) {
    AttributeCache cache;
    const AttributeCache::Field field{&Platform::TypeOf<Owner>(), "level_"};
    int lookups = 0;
    auto none = [&] {
        ++lookups;
        return std::shared_ptr<const OtherMarker>();
    };
    EXPECT_FALSE(cache.IsDefined<OtherMarker>(field, none));
    EXPECT_FALSE(cache.IsDefined<OtherMarker>(field, none));
    EXPECT_EQ(lookups, 2);
    EXPECT_EQ(cache.Size(), 0u);
}

TEST(AttributeCache, ClassesFieldsAndKindsAreKeptApart) {
    AttributeCache cache;
    const auto& owner = Platform::TypeOf<Owner>();
    cache.CacheClassAttribute(owner, Platform::TypeOf<PathMarker>(),
                              std::make_shared<const PathMarker>(PathMarker{"class"}));
    // This lookup finds nothing, so a marker that comes back can only be the one stored
    // beforehand.
    auto fail = [] { return std::shared_ptr<const PathMarker>(); };
    EXPECT_EQ(cache.GetAttribute<PathMarker>(owner, fail)->Path, "class");
    EXPECT_EQ(cache.GetAttribute<PathMarker>(AttributeCache::Field{&owner, "x"}, fail), nullptr);
    EXPECT_FALSE(cache.IsDefined<OtherMarker>(owner, [] { return std::shared_ptr<const OtherMarker>(); }));
}

}  // namespace
}  // namespace Lanmere::Tandrel::Tools
