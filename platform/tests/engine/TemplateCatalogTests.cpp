/*
 * Checks that the catalog runs a registered builder at the first load, returns the same template
 * while the application lives and builds anew after a restart. Registrations outlast the
 * application, so the fixture clears them.
 */
#include "platform/engine/TemplateCatalog.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/tests/support/EngineFixture.h"

namespace Platform::Engine {
namespace {

class TemplateCatalogTest : public Tests::EngineFixture {
protected:
    // The registered builder holds a reference to a local of its test, so it must not stay for a
    // later one.
    ~TemplateCatalogTest() override { TemplateCatalog::Clear(); }
};

TEST_F(TemplateCatalogTest, BuildsOncePerApplicationAndAgainOnceDestroyed) {
    int builds = 0;
    TemplateCatalog::Register("Panel", [&builds]() -> GameObject& {
        ++builds;
        return GameObject::CreateTemplate("Panel");
    });
    GameObject* first = TemplateCatalog::Load("Panel");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsTemplate());
    EXPECT_EQ(TemplateCatalog::Load("Panel"), first);
    EXPECT_EQ(builds, 1);

    Restart();  // the old application's template died with it
    EXPECT_NE(TemplateCatalog::Load("Panel"), nullptr);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(TemplateCatalog::Load(""), nullptr);
    EXPECT_EQ(TemplateCatalog::Load("Missing"), nullptr);
}

}  // namespace
}  // namespace Platform::Engine
