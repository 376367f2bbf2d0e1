// A snowy yard: a small snowman's body and four little snowballs scattered about.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level140.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Builds the yard with the big ball in the middle and a small one towards each corner, wired to
// the level's lists.
void BuildLevel140() {
    LevelScreen s = BeginLevel("level140_yard");
    auto* level = s.level->AddComponent<game::Level140>();
    GameObject* big = Target(s.root, "BigSnowball", {0, 0}, {100, 100});
    // Level140 counts a touch only if the other collider has this tag; without it no snowball
    // would be taken in.
    big->SetTag("Player");
    level->snowBall = big->transform();
    level->snowBallMaxScale = 4.0f;
    const Vector2 at[] = {{-380, 650}, {380, 650}, {-380, -700}, {380, -700}};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Snowball" + std::to_string(i + 1);
        GameObject* ball = Group(s.root, name, at[i], {110, 110});
        // Added before the picture because the level expects the shadow to be the ball's first
        // child.
        Picture(ball->transform(), name + "Shadow", {0, -50}, {110, 30}, false);
        Picture(ball->transform(), name + "Picture", {}, {110, 110});
        Draggable(ball);
        // The emitter sits on the same object as the drag, where Level140 looks for it.
        level->balls.push_back(Emitter(ball));
    }
    level->karSes = Sound("level140_crunch", 0.3f);
}

}  // namespace

void RegisterLevel140(SceneRegistry& registry) {
    registry.Register("Level140", BuildLevel140);
    content::RegisterSolution("Level140",
                              "drag Snowball1 BigSnowball\ndrag Snowball2 BigSnowball\ndrag Snowball3 BigSnowball\n"
                              "drag Snowball4 BigSnowball\n");
}

}  // namespace stories
