// The cell block's corridors seen from above. Andy stands at the bottom left; the corridor runs
// up past three side passages, turns right along the middle and up again to the open door at the
// top right. Beside each turn a floor plate works the gates, and three crates stand at the bottom
// right for the plates.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/Prison13.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildPrison13() {
    LevelScreen s = BeginLevel("prison13_corridors");
    auto* level = s.level->AddComponent<game::Prison13>();
    // The way and its dead ends: 0..3 the turns after the first, 4..7 the dead ends, 8 the first.
    const Vector2 points[] = {{-300, -250}, {-300, 50}, {250, 50},     {250, 420}, {-520, -550},
                              {-520, -250}, {-300, 300}, {250, -200}, {-300, -550}};
    int n = 0;
    for (Vector2 at : points)
        level->targets.emplace_back(Group(s.root, "Way" + std::to_string(n++), at, {20, 20})->rectTransform());
    Picture(s.root, "ExitDoor", {250, 520}, {200, 160}, false);

    const Vector2 plates[] = {{-110, -550}, {-110, -250}, {-100, 250}, {460, 50}};
    n = 0;
    for (Vector2 at : plates) {
        GameObject* plate = Picture(s.root, "Plate" + std::to_string(n++), at, {170, 120}, false);
        level->trigs.emplace_back(Emitter(plate));
    }
    n = 0;
    for (Vector2 at : {Vector2(150, -800), Vector2(310, -800), Vector2(470, -800)}) {
        GameObject* box = Hitbox(Picture(s.root, "box" + std::to_string(++n), at, {140, 110}));
        level->boxes.emplace_back(Draggable(box));
    }
    GameObject* andy = Picture(s.root, "Andy", {-300, -800}, {110, 150});
    Emitter(andy);
    level->andy = andy->AddComponent<game::ButtonExtended>();
    level->moveSpeed = 200.0f;
    auto* steps = s.level->AddComponent<AudioSource>();
    steps->clip = Sound("prison13_steps", 0.8f);
    steps->loop = true;
    steps->playOnAwake = false;
    level->AS = steps;
}

}  // namespace

void RegisterPrison13(SceneRegistry& registry) {
    registry.Register("Prison13", BuildPrison13);
    // The first plate stays empty, the other three take a crate each; then Andy walks.
    content::RegisterSolution("Prison13",
                              "drag box1 Plate1\n"
                              "drag box2 Plate2\n"
                              "drag box3 Plate3\n"
                              "tap Andy\n");
}

}  // namespace stories
