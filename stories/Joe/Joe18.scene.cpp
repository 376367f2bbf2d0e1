// A graveyard at night. Joe kneels on the left with his crossbow; two wolves run at him along
// the path and a zombie lurches down the hill. A crosshair sweeps up and down in front of him,
// from the path to the dog's cage hanging in the old tree. Shoot the cage's lock and the dog
// goes for the zombie; shoot the wolves as they cross the crosshair.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Joe/Joe18.h"
#include "stories/Joe/JoeKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;


void BuildJoe18() {
    LevelScreen s = BeginLevel("joe18_graveyard");
    Transform* level = s.level->transform();
    Picture(level, "Tree", {170, 520}, {460, 760}, false);
    GameObject* cageClosed = Hitbox(Picture(level, "CageClosed", {50, 300}, {200, 200}, false));
    GameObject* cageOpen = Picture(level, "CageOpen", {50, 300}, {200, 200}, false);
    cageOpen->SetActive(false);

    // Everything that walks, drawn by height.
    Transform* actors = Group(level, "Actors", {}, {kWidth, kHeight})->transform();
    GameObject* joe = Picture(actors, "Joe", {-400, -500}, {220, 300}, false);
    GameObject* arrow = Picture(joe->transform(), "Arrow", {100, 10}, {140, 30}, false);
    GameObject* wolf1 = Hitbox(Picture(actors, "Wolf1", {300, -500}, {220, 160}, false));
    GameObject* wolf2 = Hitbox(Picture(actors, "Wolf2", {550, -500}, {220, 160}, false));
    GameObject* zombie = Hitbox(Picture(actors, "Zombie", {450, 100}, {180, 260}, false));
    GameObject* zombieDead = Picture(actors, "ZombieDead", {450, 100}, {260, 140}, false);
    zombieDead->SetActive(false);
    GameObject* dog = Picture(actors, "Dog", {50, 260}, {150, 110}, false);
    dog->SetActive(false);

    GameObject* crosshair = Picture(level, "Crosshair", {50, -500}, {150, 150}, false);
    Emitter(crosshair);
    GameObject* shoot = Picture(level, "Shoot", {380, -800}, {240, 240});
    auto* button = shoot->AddComponent<Button>();
    // What the crosshair covers glows.
    auto* sight = crosshair->AddComponent<game::joe::SightMarks>();
    sight->sight = crosshair->GetComponent<game::TriggerEmitter>();
    for (GameObject* go : {cageClosed, wolf1, wolf2, zombie}) {
        GameObject* glow = Picture(go->transform(), go->name() + "InSight", {}, go->rectTransform()->sizeDelta(), false);
        glow->SetActive(false);
        sight->marks.push_back({go, glow});
    }

    auto* l = s.level->AddComponent<game::Joe18>();
    l->target = crosshair->rectTransform();
    l->targetMaxY = 300.0f;
    l->targetSpeed = 1.25f;
    l->shootBtn = button;
    l->arrow = arrow->rectTransform();
    l->wolf1 = wolf1->rectTransform();
    l->wolf2 = wolf2->rectTransform();
    l->wolfSpeed = 100.0f;
    l->zombie = zombie->rectTransform();
    l->zombieDead = zombieDead->rectTransform();
    l->zombieSpeed = 50.0f;
    l->cageClosed = cageClosed;
    l->cageOpen = cageOpen;
    l->dog = dog->rectTransform();
    l->joe = joe->rectTransform();
    for (GameObject* go : {joe, wolf1, wolf2, zombie, zombieDead, dog}) l->items.emplace_back(go->rectTransform());
    l->arrowReleaseAudio = Sound("joe18_crossbow", 0.4f);
    l->wolfAudio = Sound("joe18_wolf_yelp", 0.8f);
    l->skelAudio = Sound("joe18_zombie_falls", 1.0f);
    l->lockAudio = Sound("joe18_lock_breaks", 0.5f);
    l->dogAudio = Sound("joe18_dog_bark", 0.6f);
}

}  // namespace

void RegisterJoe18(SceneRegistry& registry) {
    registry.Register("Joe18", BuildJoe18);
    // Each shot as soon as its mark glows under the crosshair.
    content::RegisterSolution("Joe18", "waitfor CageClosedInSight\ntap Shoot\nwaitfor Dog\n"
                                       "waitfor Wolf1InSight\ntap Shoot\nwaitfor Wolf2InSight\ntap Shoot\n");
}

}  // namespace stories
