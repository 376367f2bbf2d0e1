// A country road in the dark. Joe stands at the road's end on the left beside his car; a row of
// skeletons shambles towards him from the right. Turn the phone on its side (landscape right)
// and the car roars off along the road, bowling the skeletons over.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Joe/Joe19.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;


void BuildJoe19() {
    LevelScreen s = BeginLevel("joe19_road");
    Transform* level = s.level->transform();
    GameObject* joe = Picture(level, "Joe", {-430, -300}, {200, 300}, false);
    // Farther up the road than the car: they walk behind it.
    std::vector<GameObject*> skeletons{
        Hitbox(Picture(level, "Skeleton1", {250, -300}, {130, 230}, false)),
        Hitbox(Picture(level, "Skeleton2", {480, -320}, {130, 230}, false)),
        Hitbox(Picture(level, "Skeleton3", {720, -290}, {130, 230}, false)),
    };
    GameObject* car = Picture(level, "Car", {-200, -420}, {300, 170}, false);
    Emitter(car);
    car->GetComponent<BoxCollider2D>()->SetEnabled(false);

    auto* engineSound = s.level->AddComponent<AudioSource>();
    engineSound->clip = Sound("joe19_engine", 2.0f);
    engineSound->loop = true;
    engineSound->playOnAwake = false;

    auto* l = s.level->AddComponent<game::Joe19>();
    l->car = car->rectTransform();
    for (GameObject* go : skeletons) l->skeletons.emplace_back(go->rectTransform());
    l->skelDead = Sprite::Named("joe19_skeleton_down", 230, 110);
    l->joe = joe->rectTransform();
    l->skeletonAudio = Sound("joe19_bones_crash", 0.8f);
}

}  // namespace

void RegisterJoe19(SceneRegistry& registry) {
    registry.Register("Joe19", BuildJoe19);
    // Turned back upright once the level is won.
    content::RegisterSolution("Joe19", "orientation LandscapeRight\nwaitfor Correct(Clone)\norientation Portrait\n");
}

}  // namespace stories
