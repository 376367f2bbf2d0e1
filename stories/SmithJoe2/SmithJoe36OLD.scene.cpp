// The three-floor house built of real bodies (a second scene for the same level). Joe walks the
// top floor, made of two pieces; three enemies pace a pen on the right of the middle floor; Smith
// waits at the right end of the ground floor. Tapped, a floor piece shrinks away.
//
// Physics: walkers are solid boxes with their turn frozen and gravity at the engine's default;
// floor pieces and walls are fixed boxes, so the same taps give the same falls on every run.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe2/SmithJoe36OLD.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe36OLD() {
    LevelScreen s = BeginLevel("smithjoe36_three_floors");
    Transform* root = s.level->transform();
    auto solid = [&](const std::string& name, Vector2 at, Vector2 size, bool raycast = false) {
        GameObject* go = Picture(root, name, at, size, raycast);
        go->AddComponent<BoxCollider2D>()->SetSizeToRect(true);
        return go;
    };
    // Floor pieces the player can take away.
    auto piece = [&](const std::string& name, Vector2 at, float width) {
        GameObject* go = solid(name, at, {width, 30}, true);
        go->AddComponent<game::ButtonExtended>();
        go->AddComponent<game::SmithJoe216Line>();
        return go;
    };
    solid("wallLeft", {-500, 0}, {40, 1600});
    solid("wallRight", {500, 0}, {40, 1600});
    piece("line1", {-240, 400}, 440);
    piece("line2", {240, 400}, 440);
    piece("line3", {250, 0}, 420);
    solid("wallPen", {30, 110}, {20, 190});
    solid("linebottom", {0, -615}, {960, 30});
    solid("smith", {400, -520}, {100, 160});

    auto walker = [&](const std::string& name, Vector2 at) {
        GameObject* go = solid(name, at, {90, 150});
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetFreezeRotation(true);
        go->AddComponent<game::TriggerEmitter>();
        return body;
    };
    auto* level = s.level->AddComponent<game::SmithJoe36OLD>();
    level->joe = walker("Joe", {-300, 491});
    for (int i = 0; i < 3; ++i)
        level->enemies.emplace_back(walker("enemy" + std::to_string(i + 1), {120.0f + 120.0f * i, 91}));
}

}  // namespace

void RegisterSmithJoe36OLD(SceneRegistry& registry) {
    registry.Register("SmithJoe216OLD", BuildSmithJoe36OLD);
    // Joe dropped to the ground floor on the left, away from the pen: he walks on to Smith.
    content::RegisterSolution("SmithJoe216OLD", "tap line1\n");
}

}  // namespace stories
