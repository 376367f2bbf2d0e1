// The town square. A tiny spider sits on the wall above the crowd in the middle; Joe waits out of
// sight at the left with his bow, and a powder barrel stands at the bottom right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Eddie/Eddie16.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEddie16() {
    LevelScreen s = BeginLevel("eddie16_square");
    // Two fingers spread on it make it grow.
    GameObject* spider = Picture(s.root, "Spider", {0, 450}, {500, 500});
    spider->transform()->SetLocalScale({0.2f, 0.2f, 1.0f});
    auto* pinch = spider->AddComponent<game::PinchableItem>();
    pinch->scaleMin = 0.2f;
    pinch->scaleMax = 0.8f;
    GameObject* people = Group(s.root, "People", {120, -150}, {600, 300});
    for (int i = 0; i < 3; ++i)
        Picture(people->transform(), "Person" + std::to_string(i + 1), {-200.0f + 200.0f * i, 0}, {150, 280}, false);
    GameObject* joe = Picture(s.root, "Joe", {-700, -650}, {180, 320}, false);
    GameObject* joePos = Group(s.root, "JoePos", {-250, -650});
    GameObject* arrow = Picture(s.root, "Arrow", {-200, -520}, {40, 120}, false);
    GameObject* explosion = Picture(arrow->transform(), "Explosion", {}, {300, 300}, false);
    explosion->SetActive(false);
    arrow->SetActive(false);
    GameObject* barrel = Hitbox(Picture(s.root, "barrel", {380, -700}, {130, 170}));
    Draggable(barrel);

    auto* level = s.level->AddComponent<game::Eddie16>();
    level->bulutAppear = Sound("eddie16_grow", 0.6f);
    level->scream = Sound("eddie16_scream", 1.2f);
    level->okuSalma = Sound("eddie16_shoot", 0.4f);
    level->okVurma = Sound("eddie16_hit", 0.3f);
    level->bombaPatlama = Sound("eddie16_boom", 1.0f);
    level->spider = spider->transform();
    level->arrow = Emitter(arrow);
    level->explosion = explosion;
    level->people = people->transform();
    level->joe = joe->transform();
    level->joePos = joePos->transform();
}

}  // namespace

void RegisterEddie16(SceneRegistry& registry) {
    registry.Register("Eddie16", BuildEddie16);
    // The barrel just above Joe's bow, in the way of his next arrow.
    content::RegisterSolution("Eddie16",
                              "pinch Spider 60 240\n"
                              "drag barrel 380,630\n"
                              "waitfor Explosion\n");
}

}  // namespace stories
