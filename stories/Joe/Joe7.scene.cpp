// A night street with an open sewer hole under its lid, Joe at the kerb and five zombies
// shuffling down from the top. Joe goes to stand behind the hole and the lid comes off: the
// zombies that chase him walk straight into the sewer.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Joe/Joe7.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// A trigger collider the size of the element (met by the emitters' kinematic bodies).
void BuildJoe7() {
    LevelScreen s = BeginLevel("joe7_street");
    GameObject* sewer = Picture(s.level->transform(), "Sewer", {0, -330}, {260, 140}, false);
    GameObject* lid = Picture(s.level->transform(), "sewerLid", {0, -330}, {280, 160});
    Hitbox(lid);
    Draggable(lid);
    // Joe and the zombies share one parent, so their draw order can follow their height.
    GameObject* street = Group(s.level->transform(), "Street", {}, {kWidth, kHeight});
    auto* level = s.level->AddComponent<game::Joe7>();
    level->zombieSpeed = 200.0f;
    const Vector2 starts[] = {{-300, 100}, {300, 180}, {-120, 300}, {360, 420}, {-380, 520}};
    for (int i = 0; i < 5; ++i) {
        GameObject* zombie = Picture(street->transform(), "zombie" + std::to_string(i + 1), starts[i], {150, 250}, false);
        Hitbox(zombie);
        level->zombies.emplace_back(zombie->rectTransform());
        level->items.emplace_back(zombie->rectTransform());
    }
    GameObject* joe = Picture(street->transform(), "Joe", {330, -760}, {170, 280});
    GameObject* face = Picture(joe->transform(), "JoeFace", {0, 90}, {110, 100}, false);
    level->joe = Emitter(joe);
    Draggable(joe);
    level->items.emplace_back(joe->rectTransform());
    level->sewer = Emitter(sewer);
    auto* steps = s.level->AddComponent<AudioSource>();
    steps->clip = Sound("joe7_footsteps", 0.8f);
    steps->loop = true;
    steps->playOnAwake = false;
    level->AS = steps;
    level->joeFace = face->GetComponent<Image>();
    level->joeHappySprite = Sprite::Named("joe7_joe_face_happy", 110, 100);
    level->zombieFallAudio = Sound("joe7_zombie_fall", 0.7f);
}

}  // namespace

void RegisterJoe7(SceneRegistry& registry) {
    registry.Register("Joe7", BuildJoe7);
    // Joe behind the hole (canvas 0,-720), the lid aside (canvas -360,-520).
    content::RegisterSolution("Joe7", "drag Joe 540,240\ndrag sewerLid 180,440\n");
}

}  // namespace stories
