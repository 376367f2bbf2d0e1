// The yard gate. Two guards stand either side of the open gate at the top, the prisoners wait
// at the bottom of the yard, and a toy gun with a heavy grip lies on the bench at the left.
// Knocked, the first guard staggers; the second knocked while he still does, the first takes
// him for the culprit.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/Prison17.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildPrison17() {
    LevelScreen s = BeginLevel("prison17_yard");
    auto* level = s.level->AddComponent<game::Prison17>();
    // The prisoners' drawing order changes as they pass the gate: they share one parent.
    Transform* yard = Group(s.root, "Yard", {}, {kWidth, kHeight})->transform();
    Picture(yard, "Gate", {0, 520}, {300, 400}, false);
    GameObject* cop1 = Target(yard, "cop1", {-280, 420}, {200, 380});
    GameObject* cop2 = Target(yard, "cop2", {280, 420}, {200, 380});
    level->copFaces = Looks(cop1->transform(), {"GuardCalm", "GuardHurt", "GuardFurious"}, {0, 130}, {130, 130});
    // The first guard's stagger; it plays again each time he is hit.
    Tweens::PunchRotation(cop1->transform(), {0, 0, 12}, 0.8f).SetId("cop1").SetAutoKill(false).Pause();
    GameObject* fight = Picture(yard, "Brawl", {0, 420}, {520, 400}, false);
    fight->SetActive(false);

    const float xs[] = {-200, 0, 200};
    for (int i = 0; i < 3; ++i) {
        GameObject* guy = Picture(yard, "Prisoner" + std::to_string(i), {xs[i], -300}, {160, 300}, false);
        level->faces1.emplace_back(Picture(guy->transform(), "Waiting" + std::to_string(i), {0, 100}, {100, 100}, false));
        GameObject* glad = Picture(guy->transform(), "Glad" + std::to_string(i), {0, 100}, {100, 100}, false);
        glad->SetActive(false);
        level->faces2.emplace_back(glad);
        level->guys.emplace_back(guy->rectTransform());
    }
    for (Vector2 at : {Vector2(0, 150), Vector2(0, 450), Vector2(0, 800)})
        level->poses.emplace_back(Group(yard, "Way" + std::to_string(level->poses.size()), at, {20, 20})->rectTransform());

    Picture(yard, "Bench", {-380, -720}, {260, 110}, false);
    GameObject* gun = Picture(yard, "gun", {-380, -670}, {140, 90});
    Draggable(gun);
    GameObject* gunDropped = Picture(yard, "GunOnGround", {300, 200}, {140, 90}, false);
    gunDropped->SetActive(false);

    level->fightAudio = Sound("prison17_fight", 2.0f);
    level->yellAudio = Sound("prison17_yell", 0.8f);
    level->hitAudio = Sound("prison17_hit", 0.3f);
    level->gun = Emitter(gun);
    level->gun2 = gunDropped;
    level->cops = {cop1, cop2};
    level->fight = fight;
}

}  // namespace

void RegisterPrison17(SceneRegistry& registry) {
    registry.Register("Prison17", BuildPrison17);
    // Both guards within the second.
    content::RegisterSolution("Prison17",
                              "drag gun cop1\n"
                              "drag gun cop2\n");
}

}  // namespace stories
