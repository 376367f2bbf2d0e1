// Bigzorbel's throne room. He stands at the top throwing fireballs down at Smith, who can be
// dragged about the floor to dodge. Each of the first three misses leaves a fire blob on the
// floor; blobs dragged onto each other merge, and the blob of all three thrown at Bigzorbel
// blows up on him.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel22.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel22() {
    LevelScreen s = BeginLevel("bigzorbel22_throne");
    GameObject* bigzorbel = Picture(s.root, "Bigzorbel", {0, 620}, {280, 480}, false);
    auto* target = Emitter(bigzorbel);
    auto heads = Looks(bigzorbel->transform(), {"BigzorbelHead", "BigzorbelHeadBurnt"}, {0, 180}, {160, 140});
    GameObject* fireball = Picture(s.root, "fireball", {0, 450}, {90, 60}, false);
    Hitbox(fireball);
    fireball->SetActive(false);
    std::vector<Ref<game::TriggerEmitter>> blobs;
    for (int i = 0; i < 3; ++i) {
        GameObject* blob = Picture(s.root, "fb" + std::to_string(i + 1), {0, -600}, {110, 90});
        Draggable(blob);
        blobs.emplace_back(Emitter(blob));
        blob->SetActive(false);
    }
    GameObject* smith = Picture(s.root, "Smith", {0, -600}, {200, 400});
    Draggable(smith);
    auto* smithContact = Emitter(smith);
    GameObject* boom = Picture(s.root, "Explosion", {0, 0}, {320, 320}, false);
    boom->SetActive(false);

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel22>();
    level->smith = smithContact;
    level->fireball = fireball;
    level->fbs = blobs;
    level->bigzorbel = target;
    level->bigzorbelHeads = heads;
    level->exp = boom;
    level->elektrik = Sound("bigzorbel_electric", 1.5f);
    level->alevTopu = Sound("bigzorbel_fireball", 0.6f);
    level->dogsFight = Sound("bigzorbel_fight", 1.5f);
    level->birlesme = Sound("bigzorbel_merge", 0.5f);
    level->bombaPatlama = Sound("bigzorbel_bomb", 1.0f);
    level->disappear = Sound("bigzorbel_disappear", 0.6f);
    level->evilNo = Sound("bigzorbel_evil_no", 1.0f);
}

}  // namespace

void RegisterSmithJoeBigzorbel22(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel22", BuildSmithJoeBigzorbel22);
    // Smith steps aside as each fireball leaves Bigzorbel's hand (a blob shows as the next one
    // is thrown); with three blobs down, they are merged and the big one thrown at him.
    content::RegisterSolution("SmithJoeBigzorbel22",
                              "waitfor fireball\ndrag Smith 240,360 0.3\nwaitfor fb1\ndrag Smith 840,360 0.3\n"
                              "waitfor fb2\ndrag Smith 540,710 0.3\nwaitfor fb3\ndrag Smith 240,760 0.3\n"
                              "drag fb2 fb1 0.3\ndrag fb3 fb1 0.3\ndrag fb1 Bigzorbel 0.4\n");
}

}  // namespace stories
