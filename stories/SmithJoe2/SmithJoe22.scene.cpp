// A moonlit clearing. Joe kneels at the left with his bow; two wolves and an armoured zombie come
// at him from the trees. His sight sweeps up and down the clearing: a shot hits what the sight
// holds. The zombie takes three arrows, unless a bucket of water slows him down first.
#include <algorithm>
#include <cmath>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoeKit.h"
#include "stories/SmithJoe2/SmithJoe22.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe22() {
    LevelScreen s = BeginLevel("smithjoe22_clearing");
    Transform* root = s.level->transform();
    GameObject* joe = Picture(root, "Joe", {-450, -50}, {170, 300}, false);
    GameObject* arrow = Picture(joe->transform(), "Arrow", {70, 0}, {150, 24}, false);

    GameObject* wolf1 = Target(root, "wolf1", {420, 280}, {170, 120});
    GameObject* wolf2 = Target(root, "wolf2", {420, -330}, {170, 120});
    GameObject* zombie = Target(root, "zombie", {480, 0}, {150, 280});
    std::vector<Ref<GameObject>> armour = {Picture(zombie->transform(), "Helmet", {0, 110}, {110, 70}, false),
                                           Picture(zombie->transform(), "Breastplate", {0, 10}, {130, 110}, false)};
    GameObject* bucketOn = Picture(zombie->transform(), "BucketOnZombie", {0, 150}, {110, 90}, false);
    bucketOn->SetActive(false);
    GameObject* drips = Picture(zombie->transform(), "Drips", {0, 60}, {150, 200}, false);
    drips->SetActive(false);

    // The sight: a band across the clearing that the bow sweeps up and down.
    GameObject* sight = Picture(root, "Crosshair", {100, -400}, {700, 160}, false);
    Emitter(sight);
    GameObject* bucket = Picture(root, "Bucket", {-300, -720}, {140, 140});
    Emitter(bucket);
    Draggable(bucket);
    // The shoot button is its picture (a crosshair).
    GameObject* shoot = Picture(root, "ShootButton", {330, -800}, {300, 150});
    auto* button = shoot->AddComponent<Button>();

    auto* level = s.level->AddComponent<game::SmithJoe22>();
    level->joe = joe->rectTransform();
    level->wolf1 = wolf1->rectTransform();
    level->wolf2 = wolf2->rectTransform();
    level->zombie = zombie->rectTransform();
    level->zombieArmors = armour;
    level->target = sight->rectTransform();
    level->shootBtn = button;
    level->arrow = arrow->rectTransform();
    level->kova = bucket->GetComponent<game::TriggerEmitter>();
    level->kovaOnZombie = bucketOn;
    level->zombieDamlaFx = drips;
    level->waterAudio = Sound("smithjoe22_splash", 0.8f);
    level->arrowReleaseAudio = Sound("smithjoe22_bow", 0.4f);
    level->wolfAudio = Sound("smithjoe22_yelp", 0.6f);

    // A glint on whatever the sight holds, and the arrow on the string while the bow is ready.
    level->targetMaxY = 350.0f;
    auto aimed = [&](const char* name, GameObject* enemy) {
        auto* glint = s.level->AddComponent<game::smithjoe::ShownWhile>();
        glint->mark = Picture(enemy->transform(), name, {0, 0}, {60, 60}, false);
        glint->mark->SetActive(false);
        Ref<GameObject> e = enemy;
        Ref<Transform> band = sight->transform();
        // Lit while the sight's middle is on him, so a shot at the glint does not come as he leaves it.
        glint->condition = [level, e, band] {
            return e && band && std::abs(e->transform()->position().y - band->position().y) < 60.0f &&
                   std::find(level->touches.begin(), level->touches.end(), e) != level->touches.end();
        };
    };
    aimed("Wolf1Aimed", wolf1);
    aimed("Wolf2Aimed", wolf2);
    aimed("ZombieAimed", zombie);
    auto* ready = s.level->AddComponent<game::smithjoe::ShownWhile>();
    ready->mark = Picture(shoot->transform(), "BowReady", {0, 90}, {60, 60}, false);
    Ref<Button> b = button;
    ready->condition = [b] { return b && b->interactable(); };
}

}  // namespace

void RegisterSmithJoe22(SceneRegistry& registry) {
    registry.Register("SmithJoe22", BuildSmithJoe22);
    // On the wall clock a late tap can miss, and the wolves reach Joe in about 4.5 s: the moves
    // start over with each attempt until the level is won.
    content::RegisterSolution("SmithJoe22",
                              "while SmithJoe22\n"
                              "drag Bucket zombie 0.3\n"
                              "waitfor Wolf1Aimed\ntap ShootButton\n"
                              "waitfor BowReady\nwaitfor Wolf2Aimed\ntap ShootButton\n"
                              "waitfor BowReady\nwaitfor ZombieAimed\ntap ShootButton\n"
                              "waitfor BowReady\nwaitfor ZombieAimed\ntap ShootButton\n"
                              "waitfor BowReady\nwaitfor ZombieAimed\ntap ShootButton\n"
                              "end\n");
}

}  // namespace stories
