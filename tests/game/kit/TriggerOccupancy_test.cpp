// What is inside a trigger emitter: counted from enter to exit, so levels that ask "is the
// bucket under the tap" or "how many sheep are in the pen" need no bookkeeping of their own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/kit/TriggerEmitter.h"
#include "tests/game/kit/KitScene.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TriggerOccupancyTest : public kittest::KitScene {
protected:
    game::TriggerEmitter* pen = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;

    void SetUp() override {
        KitScene::SetUp();
        GameObject* penObject = Box("Pen", {0, 0}, {300, 300});
        Collide(penObject, true, false);
        pen = penObject->AddComponent<game::TriggerEmitter>();
        a = Box("SheepA", {-600, 0}, {50, 50});
        Collide(a, false, true);
        b = Box("SheepB", {600, 0}, {50, 50});
        Collide(b, false, true);
        h.Steps(3);
    }
    void Place(GameObject* go, Vector2 at) {
        go->rectTransform()->SetAnchoredPosition(at);
        h.Steps(3);
    }
};

TEST_F(TriggerOccupancyTest, CountsWhatCameInAndHasNotLeft) {
    EXPECT_EQ(pen->insideCount(), 0);
    Place(a, {0, 0});
    Place(b, {50, 0});
    EXPECT_EQ(pen->insideCount(), 2);
    EXPECT_TRUE(pen->Contains(a));
    EXPECT_TRUE(pen->Contains(b->GetComponent<Collider2D>()));
    EXPECT_THAT(pen->ObjectsInside(), ElementsAre(a, b));
    Place(a, {-600, 0});
    EXPECT_FALSE(pen->Contains(a));
    EXPECT_THAT(pen->ObjectsInside(), ElementsAre(b));
    EXPECT_FALSE(pen->Contains(static_cast<const GameObject*>(nullptr)));
}

// Every way a collider can stop touching raises an exit, and the count follows.
TEST_F(TriggerOccupancyTest, ExitsOfEveryKindKeepTheCountBalanced) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> leave, back;  // back: null when it cannot return
    };
    const std::vector<Case> cases = {
        {"its collider is switched off", [](GameObject& g) { g.GetComponent<Collider2D>()->SetEnabled(false); },
         [](GameObject& g) { g.GetComponent<Collider2D>()->SetEnabled(true); }},
        {"it is hidden", [](GameObject& g) { g.SetActive(false); }, [](GameObject& g) { g.SetActive(true); }},
        {"it is destroyed", [](GameObject& g) { Object::Destroy(&g); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* sheep = Instantiate(*a, canvas->transform());
        Place(sheep, {0, 0});
        ASSERT_TRUE(pen->Contains(sheep));
        c.leave(*sheep);
        h.Steps(2);
        EXPECT_FALSE(pen->Contains(sheep));
        EXPECT_EQ(pen->insideCount(), 0);
        if (!c.back) continue;
        c.back(*sheep);
        h.Steps(2);
        EXPECT_EQ(pen->insideCount(), 1) << "back inside, counted once";
        Object::Destroy(sheep);
        h.Steps(2);
    }
}

TEST_F(TriggerOccupancyTest, AColliderInTwoOfTheEmittersTriggersCountsOnceAndLeavesAfterBoth) {
    // A second trigger on a child, the pen's body carrying both.
    pen->gameObject()->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* annex = Box("Annex", {200, 0}, {300, 300}, pen->transform());
    Collide(annex, true, false);
    Place(a, {100, 0});  // in both
    EXPECT_EQ(pen->insideCount(), 1);
    Place(a, {300, 0});  // the annex only
    EXPECT_TRUE(pen->Contains(a));
    Place(a, {800, 0});
    EXPECT_FALSE(pen->Contains(a));
}

// Colliders are counted, objects listed: a sheep with two colliders counts twice, is listed
// once, and is inside while either of them is.
TEST_F(TriggerOccupancyTest, AnObjectWithTwoCollidersIsListedOnceAndInsideWhileEitherIs) {
    auto* second = a->AddComponent<BoxCollider2D>();
    second->SetSizeToRect(true);
    Place(a, {0, 0});
    EXPECT_EQ(pen->insideCount(), 2);
    EXPECT_THAT(pen->ObjectsInside(), ElementsAre(a));
    second->SetEnabled(false);
    h.Steps(2);
    EXPECT_EQ(pen->insideCount(), 1);
    EXPECT_FALSE(pen->Contains(second));
    EXPECT_TRUE(pen->Contains(a));
    a->GetComponent<BoxCollider2D>()->SetEnabled(false);
    second->SetEnabled(true);
    h.Steps(2);
    EXPECT_TRUE(pen->Contains(second));
    EXPECT_TRUE(pen->Contains(a));
    EXPECT_EQ(pen->insideCount(), 1);
}

TEST_F(TriggerOccupancyTest, KeptWhileSwitchedOffAndEmptiedWhenHidden) {
    std::vector<GameObject*> heard;
    pen->OnTriggerEnter2d.AddListener([&](Collider2D& other) { heard.push_back(other.gameObject()); });
    pen->SetEnabled(false);
    Place(a, {0, 0});
    EXPECT_THAT(heard, IsEmpty()) << "switched off, it raises nothing";
    EXPECT_TRUE(pen->Contains(a)) << "but it still knows";
    Place(a, {-600, 0});
    EXPECT_FALSE(pen->Contains(a));
    pen->SetEnabled(true);
    Place(b, {0, 0});
    pen->SetEnabled(false);
    EXPECT_TRUE(pen->Contains(b)) << "switching it off forgets nothing";
    pen->SetEnabled(true);
    pen->gameObject()->SetActive(false);
    EXPECT_EQ(pen->insideCount(), 0);
    pen->gameObject()->SetActive(true);
    h.Steps(2);
    EXPECT_TRUE(pen->Contains(b)) << "shown again, it meets what is inside anew";
    // A copy of the pen starts empty and meets what is inside its own triggers.
    auto* copy = Instantiate(*pen->gameObject(), canvas->transform())->GetComponent<game::TriggerEmitter>();
    EXPECT_EQ(copy->insideCount(), 0);
    h.Steps(2);
    EXPECT_TRUE(copy->Contains(b));
}

}  // namespace
