// The monster's lair, seen from above. The monster squats at the top and spits fireballs at
// Joe; an air-vent grate in the floor leads up to an outlet right over the monster's head. A
// skeleton and a mummy close in on Joe; the dog can bring the skeleton down, and the mummy
// cannot cross the pool of water. Hide Joe in the straw behind the vent so that the fireballs
// fall into it, and set the dog on the skeleton: the monster is burnt by its own fire, twice.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Joe/Joe21.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;


void BuildJoe21() {
    LevelScreen s = BeginLevel("joe21_lair");
    Transform* level = s.level->transform();
    GameObject* monster = Picture(level, "Monster", {0, 640}, {420, 380}, false);
    GameObject* monster2 = Picture(level, "MonsterHurt", {0, 640}, {420, 380}, false);
    monster2->SetActive(false);
    GameObject* monster3 = Picture(level, "MonsterDead", {0, 600}, {460, 300}, false);
    monster3->SetActive(false);
    GameObject* outlet = Picture(level, "VentOutlet", {200, 720}, {120, 120}, false);
    GameObject* heart = Group(level, "MonsterHeart", {0, 600});
    Hitbox(Picture(level, "airVent", {-210, -100}, {200, 150}, false));
    Hitbox(Picture(level, "water", {-440, -150}, {200, 120}, false));

    Transform* actors = Group(level, "Actors", {}, {kWidth, kHeight})->transform();
    GameObject* straw = Picture(actors, "Straw", {-420, -520}, {240, 200}, false);
    GameObject* joe = Hitbox(Picture(actors, "Joe", {0, -650}, {200, 300}));
    Draggable(joe);
    GameObject* dog = Hitbox(Picture(actors, "dog", {-250, -760}, {160, 120}));
    Draggable(dog);
    GameObject* skeleton = Picture(actors, "Skeleton", {300, -200}, {150, 240}, false);
    Emitter(skeleton);
    GameObject* skeletonDead = Picture(actors, "SkeletonDead", {300, -200}, {240, 110}, false);
    skeletonDead->SetActive(false);
    GameObject* mummy = Picture(actors, "Mummy", {-480, 300}, {150, 250}, false);
    Emitter(mummy);
    GameObject* mummyDead = Picture(actors, "MummyDead", {-480, 300}, {250, 110}, false);
    mummyDead->SetActive(false);

    GameObject* fireball = Picture(level, "Fireball", {0, 400}, {100, 100}, false);
    Emitter(fireball);

    auto* l = s.level->AddComponent<game::Joe21>();
    l->joe = joe->rectTransform();
    l->dog = dog->rectTransform();
    l->monster = monster;
    l->monster2 = monster2;
    l->monster3 = monster3;
    l->fireball = fireball->rectTransform();
    l->fireballSpeed = 150.0f;
    l->fireballTarget1 = outlet->rectTransform();
    l->fireballTarget2 = heart->rectTransform();
    l->skeleton = skeleton->rectTransform();
    l->skeletonDead = skeletonDead->rectTransform();
    l->mummy = mummy->rectTransform();
    l->mummyDead = mummyDead->rectTransform();
    for (GameObject* go : {straw, joe, dog, skeleton, skeletonDead, mummy, mummyDead})
        l->items.emplace_back(go->rectTransform());
    l->skelAudio = Sound("joe21_bones_fall", 0.8f);
    l->mummyAudio = Sound("joe21_mummy_groan", 1.0f);
    l->fireballDisappearAudio = Sound("joe21_fire_down_vent", 0.7f);
    l->fireballAppearAudio = Sound("joe21_fire_out_vent", 0.5f);
    l->monsterDieAudio = Sound("joe21_monster_roar", 2.0f);
}

}  // namespace

void RegisterJoe21(SceneRegistry& registry) {
    registry.Register("Joe21", BuildJoe21);
    content::RegisterSolution("Joe21", "drag Joe Straw\ndrag dog Skeleton\n");
}

}  // namespace stories
