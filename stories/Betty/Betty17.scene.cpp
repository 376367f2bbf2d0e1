// A snowfield seen from above: the sled with Betty on it at the bottom, six sled dogs in three
// rows of harness places in front of it (look-alike pairs wrongly mixed), the whip's button at the
// bottom right. Dogs are dragged onto each other to swap places.
#include <memory>
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty17.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildBetty17() {
    LevelScreen s = BeginLevel("betty17_snowfield");
    auto* level = s.level->AddComponent<game::Betty17>();
    GameObject* sled = Group(s.root, "Team", {0, 0}, {kWidth, kHeight});
    Picture(sled->transform(), "Sled", {0, -520}, {300, 260}, false);
    GameObject* betty = Picture(s.root, "Betty", {0, -500}, {150, 200}, false);
    GameObject* away = Group(s.root, "TeamAway", {0, 2300}, {kWidth, kHeight});
    GameObject* flown = Group(s.root, "BettyFlown", {-700, 700}, {150, 200});
    // The harness places: slots 0 and 2 side by side at the front, then 1 and 4, then 3 and 5.
    const Vector2 slots[] = {{-200, 400}, {-200, 100}, {200, 400}, {-200, -200}, {200, 100}, {200, -200}};
    for (int k = 0; k < 6; ++k) {
        GameObject* dog = Picture(sled->transform(), "Dog" + std::to_string(k + 1), slots[k], {150, 120});
        Draggable(dog);
        level->items.push_back(Emitter(dog));
    }
    for (int p = 0; p < 3; ++p) {
        const std::string pair = "betty17_dogs" + std::to_string(p + 1);
        level->sprites.push_back(Sprite::Named(pair + "_wrong", 150, 120));
        level->sprites.push_back(Sprite::Named(pair + "_right", 150, 120));
        level->runSprites.push_back(Sprite::Named(pair + "_run", 150, 120));
    }

    GameObject* whip = Picture(s.root, "Whip", {330, -560}, {200, 200}, false);
    auto* cracks = whip->AddComponent<game::AnimationEventEmitter>();
    auto states = std::make_shared<AnimatorController>("Betty17Whip");
    states->AddState("idle", {"betty17_whip_idle", 1.0f, true});
    AnimationClip crack("betty17_whip_crack", 1.2f);
    crack.AddEvent(0.4f, "_AnimationEvent", std::string("crack")).AddEvent(0.8f, "_AnimationEvent", std::string("crack"));
    crack.AddEvent(1.2f, "_AnimationEnded");
    states->AddState("anim", crack);
    states->AddTransition("anim", "idle").ExitTime(1.0f);
    auto* animator = whip->AddComponent<Animator>();
    animator->SetController(states);
    animator->BindEvent("_AnimationEvent", cracks, &game::AnimationEventEmitter::_AnimationEvent);
    animator->BindEvent("_AnimationEnded", cracks, &game::AnimationEventEmitter::_AnimationEnded);
    GameObject* button = Picture(s.root, "WhipButton", {380, -820}, {180, 140});

    level->flyAudio = Sound("betty17_fly", 1.5f);
    level->dogAudio = Sound("betty17_dogs", 1.5f);
    level->slideAudio = Sound("betty17_slide", 0.4f);
    level->kızak1 = sled;
    level->kızak2Target = away->rectTransform();
    level->betty = betty->rectTransform();
    level->bettyTarget = flown->rectTransform();
    level->whip = cracks;
    level->btn = button->AddComponent<game::ButtonExtended>();
}

}  // namespace

void RegisterBetty17(SceneRegistry& registry) {
    registry.Register("Betty17", BuildBetty17);
    // Dog 2 onto dog 3's place, dog 4 onto dog 5's: each pair then shares a row.
    content::RegisterSolution("Betty17",
                              "drag Dog2 740,1360\n"
                              "drag Dog4 740,1060\n"
                              "tap WhipButton\n");
}

}  // namespace stories
