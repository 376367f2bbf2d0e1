// A country road across the middle of the screen: a boulder rests at its left end, two men stand
// on it further along and Betty at the right; a stout branch lies in the grass below. The branch
// pushed against the boulder sets it rolling along the road.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty13.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Someone standing on the road: the anchored position is the feet.
GameObject* Betty13Walker(Transform* road, const std::string& name, float x, bool raycast) {
    GameObject* go = Picture(road, name, {x, 0}, {130, 270}, raycast);
    go->rectTransform()->SetPivot({0.5f, 0.0f});
    return go;
}

void BuildBetty13() {
    LevelScreen s = BeginLevel("betty13_road");
    auto* level = s.level->AddComponent<game::Betty13>();
    GameObject* road = Group(s.root, "Road", {0, -300}, {1080, 20});
    // The boulder rolls on the road: round, 100 across, resting on it.
    GameObject* boulder = Picture(road->transform(), "Rock", {-430, 50}, {100, 100}, false);
    auto* round = boulder->AddComponent<CircleCollider2D>();
    round->SetRadius(50.0f);
    round->SetIsTrigger(true);
    boulder->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    level->rock = boulder->AddComponent<game::TriggerEmitter>();
    GameObject* end = Group(road->transform(), "RockTarget", {650, 50});
    // The men are knocked over whole; Betty is hit by her legs, which a jump lifts clear.
    Hitbox(Betty13Walker(road->transform(), "guy1", -170, false));
    Hitbox(Betty13Walker(road->transform(), "guy2", 20, false));
    GameObject* betty = Betty13Walker(road->transform(), "Betty", 250, true);
    Zone(betty->transform(), "betty", {0, -65}, {50, 140});

    GameObject* branch = Picture(s.root, "dal", {-430, -680}, {220, 50});
    Hitbox(branch);
    Draggable(branch);

    auto* rolling = s.level->AddComponent<AudioSource>();
    rolling->clip = Sound("betty13_rolling", 2.0f);
    rolling->loop = true;
    rolling->playOnAwake = false;
    level->hitAudio = Sound("betty13_hit", 0.5f);
    level->jumpAudio = Sound("betty13_jump", 0.4f);
    level->betty = betty->AddComponent<game::ButtonExtended>();
    // She jumps high enough to clear the boulder with room to spare.
    level->bettyJumpY = 220.0f;
    level->rockTarget = end->rectTransform();
}

}  // namespace

void RegisterBetty13(SceneRegistry& registry) {
    registry.Register("Betty13", BuildBetty13);
    content::RegisterSolution("Betty13", "drag dal Rock 0.5\nwait 2.1\ntap Betty\n");
}

}  // namespace stories
