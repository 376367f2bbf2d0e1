// A field at the edge of a wood. The bad guys' helicopter takes off at the top left and makes for
// the clouds at the top right. Joe kneels with his bow on the left; Smith stands in the field to
// his right, where the arrow would pass over his head. Smith jumping as the arrow comes rides it
// up to the helicopter.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe10.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe10() {
    LevelScreen s = BeginLevel("smithjoe10_field");
    Transform* root = s.level->transform();
    Picture(root, "Clouds", {330, 780}, {500, 200}, false);
    GameObject* copter = Picture(root, "Helicopter", {-380, 640}, {300, 160}, false);
    GameObject* spot = Group(root, "HelicopterTarget", {340, 760});
    auto* engineSound = copter->AddComponent<AudioSource>();
    engineSound->clip = Sound("smithjoe10_rotor", 2.0f);
    engineSound->loop = true;

    GameObject* joe = Picture(root, "Joe", {-380, -260}, {180, 300});
    // Level with the hero's head when he jumps, over it when he stands.
    GameObject* arrow = Picture(root, "Arrow", {-300, 0}, {160, 30}, false);
    Hitbox(arrow);
    GameObject* flight = Group(root, "ArrowFlight", {1200, 0});
    GameObject* smith = Picture(root, "Smith", {200, -250}, {160, 300});
    Emitter(smith);
    GameObject* riding = Picture(arrow->transform(), "SmithOnArrow", {0, -120}, {160, 260}, false);
    riding->SetActive(false);

    auto* level = s.level->AddComponent<game::SmithJoe10>();
    level->copter = copter->rectTransform();
    level->copterTarget = spot->rectTransform();
    level->heliAS = engineSound;
    level->joe = joe->AddComponent<game::ButtonExtended>();
    level->arrow = arrow->rectTransform();
    level->arrowTarget = flight->rectTransform();
    level->smith = smith->AddComponent<game::ButtonExtended>();
    level->smithOnArrow = {riding};
    level->arrowAudio = Sound("smithjoe10_shot", 0.5f);
    level->jumpAudio = Sound("smithjoe10_jump", 0.6f);
    level->goWithArrowAudio = Sound("smithjoe10_ride", 1.0f);
}

}  // namespace

void RegisterSmithJoe10(SceneRegistry& registry) {
    registry.Register("SmithJoe10", BuildSmithJoe10);
    // Smith in the air first: the arrow reaches him near the top of his jump.
    content::RegisterSolution("SmithJoe10", "tap Smith\ntap Joe\n");
}

}  // namespace stories
