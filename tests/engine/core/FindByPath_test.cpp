#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "testkit/core/EngineHarness.h"

using namespace engine;

namespace {

// Names with slashes are paths: from a root object down ("Canvas/Panel"), or from the top with a
// leading slash ("/Canvas/Panel", and "/Canvas" for the root itself). A script names objects so,
// and a name of any shape must find something or nothing, never throw.
TEST(FindByPathTest, PathsFromARootAndFromTheTop) {
    testkit::EngineHarness h;
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel");
    panel->transform()->SetParent(canvas->transform(), false);
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->transform()->SetParent(panel->transform(), false);
    hidden->SetActive(false);
    h.Step();

    const std::pair<const char*, GameObject*> cases[] = {
        {"Canvas", canvas},        {"/Canvas", canvas},   {"Canvas/Panel", panel}, {"/Canvas/Panel", panel},
        {"Panel", panel},          {"/Panel", nullptr},   {"Canvas/Panel/Hidden", nullptr},
        {"/", nullptr},            {"//", nullptr},       {"Canvas/", nullptr},    {"/Canvas/", nullptr},
        {"/Nowhere", nullptr},     {"a/b/c/d", nullptr},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(GameObject::Find(name), expected) << name;
    canvas->SetActive(false);
    EXPECT_EQ(GameObject::Find("/Canvas"), nullptr) << "an inactive root";
}

}  // namespace
