// A cave. Joe starts at the bottom left; the pool he must drop into is at the top right. Two
// bats sweep across the cave, each over its own half of a row; spike traps stand in the middle
// and by the left wall. The way runs up the left, across between the bats' rows, and up the right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe2/SmithJoe32.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe32() {
    LevelScreen s = BeginLevel("smithjoe32_cave");
    Transform* root = s.level->transform();
    Target(root, "end", {350, 720}, {240, 120});
    GameObject* dropped = Picture(root, "JoeInThePool", {350, 720}, {140, 120}, false);
    dropped->SetActive(false);
    Target(root, "trap1", {0, -300}, {260, 200});
    Target(root, "trap2", {-350, 520}, {200, 160});
    Target(root, "trap3", {100, 480}, {160, 160});
    // Each bat sweeps its half of a row and back, for ever.
    auto bat = [&](const char* name, float y, float fromX, float toX, float seconds) {
        GameObject* go = Target(root, name, {fromX, y}, {120, 80});
        Tweens::AnchorPosX(go->rectTransform(), toX, seconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo)
            .SetId("items");
    };
    bat("bat1", 300, -430, -70, 1.4f);
    bat("bat2", -100, 430, 70, 1.1f);
    Group(root, "LeftWay", {-350, 100});
    Group(root, "RightWay", {350, 100});
    GameObject* joe = Picture(root, "Joe", {-350, -700}, {110, 160});
    Draggable(joe);

    auto* level = s.level->AddComponent<game::SmithJoe32>();
    level->joe = Emitter(joe);
    level->joeDropped = dropped;
    level->splahsAudio = Sound("smithjoe32_splash", 0.8f);
    level->dieAudio = Sound("smithjoe32_die", 0.8f);
}

}  // namespace

void RegisterSmithJoe32(SceneRegistry& registry) {
    registry.Register("SmithJoe212", BuildSmithJoe32);
    content::RegisterSolution("SmithJoe212", "drag Joe LeftWay\ndrag Joe RightWay\ndrag Joe end\n");
}

}  // namespace stories
