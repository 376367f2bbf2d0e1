// A cave mouth at night, bats hanging from its roof. The car is parked below with a gas canister
// beside it; the key fob opens the car, then flips the boot lid open and shut. A canister standing
// on the shut lid is flung up among the bats when it flies open.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/ExplosionFX.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe2/SmithJoe26.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe26() {
    LevelScreen s = BeginLevel("smithjoe26_cave");
    Transform* root = s.level->transform();
    auto* level = s.level->AddComponent<game::SmithJoe26>();
    const Vector2 hanging[] = {{-280, 700}, {0, 760}, {260, 690}};
    for (int i = 0; i < 3; ++i)
        level->bats.push_back(Picture(root, "Bat" + std::to_string(i + 1), hanging[i], {140, 110}, false)->rectTransform());
    GameObject* target = Group(root, "GasTarget", {0, 640});
    GameObject* boom = Picture(root, "Explosion", {0, 640}, {700, 500}, false);
    boom->AddComponent<game::ExplosionFX>();
    boom->SetActive(false);

    GameObject* car = Picture(root, "Car", {-120, -480}, {700, 340}, false);
    GameObject* lid = Target(root, "baggagelid", {150, -330}, {260, 50});
    GameObject* gas = Picture(root, "Gas", {390, -700}, {110, 160});
    Emitter(gas);
    Draggable(gas);
    GameObject* fob = Picture(root, "KeyFob", {-330, -820}, {170, 170});

    level->btn = fob->AddComponent<game::ButtonExtended>();
    level->car = car->GetComponent<Image>();
    level->carOpen = Sprite::Named("CarOpen", 700, 340);
    level->lid = lid->transform();
    level->gas = gas->GetComponent<game::TriggerEmitter>();
    level->gasTargetPos = target->rectTransform();
    level->jumpHeight = 300.0f;
    level->explosionFX = boom->GetComponent<game::ExplosionFX>();
    level->floorY = -860.0f;
    level->yarasaAudio = Sound("smithjoe26_bats", 1.5f);
    level->doorAudio = Sound("smithjoe26_fob", 0.3f);
    level->jumpAudio = Sound("smithjoe26_fling", 0.6f);
    level->expAudio = Sound("smithjoe26_boom", 1.2f);
}

}  // namespace

void RegisterSmithJoe26(SceneRegistry& registry) {
    registry.Register("SmithJoe26", BuildSmithJoe26);
    content::RegisterSolution("SmithJoe26", "tap KeyFob\ndrag Gas baggagelid\ntap KeyFob\n");
}

}  // namespace stories
