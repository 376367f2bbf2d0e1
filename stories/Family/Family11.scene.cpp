// The garden. The piggy bank stands on the table at the top left with the hammer beside it; the
// boy waits at the top right with his empty pocket; below lies the sandbox, where coins glint
// under the sand; the magnet hangs on the fence on the right.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/Family11.h"
#include "stories/Family/FamilyKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFamily11() {
    LevelScreen s = BeginLevel("family11_garden");
    auto* level = s.level->AddComponent<game::Family11>();
    Picture(s.root, "Table", {-250, 250}, {520, 160}, false);
    auto kid = Looks(s.root, {"KidSad", "KidHappy"}, {330, 650}, {260, 420});
    GameObject* piggy = Target(s.root, "piggy", {-250, 430}, {300, 220});
    GameObject* broken = Picture(s.root, "PiggyBroken", {-250, 410}, {320, 200}, false);
    broken->SetActive(false);
    for (int i = 0; i < 4; ++i) {
        GameObject* coin = Picture(s.root, "PiggyCoin" + std::to_string(i + 1),
                                   {-430.0f + 120.0f * static_cast<float>(i), 150}, {90, 90});
        coin->AddComponent<game::ButtonExtended>();
        coin->SetActive(false);
        level->coinsInPiggy.push_back(coin->GetComponent<Image>());
    }
    Picture(s.root, "Sandbox", {0, -470}, {1000, 560}, false);
    // The magnet is drawn under the coins it picks up, so they can be tapped off its top.
    GameObject* magnet = Picture(s.root, "Magnet", {360, -60}, {220, 200});
    Draggable(magnet);
    level->magnet = Emitter(magnet);
    for (int i = 0; i < 5; ++i)
        level->magnetPoses.push_back(
            Group(magnet->transform(), "MagnetPos" + std::to_string(i + 1), {-170.0f + 85.0f * static_cast<float>(i), 150}, {10, 10})
                ->transform());
    const Vector2 sand[] = {{-380, -330}, {-150, -600}, {60, -380}, {260, -620}, {400, -360}};
    for (int i = 0; i < 5; ++i) {
        GameObject* coin = Hitbox(Picture(s.root, "coin" + std::to_string(i + 1), sand[i], {80, 80}));
        coin->AddComponent<game::ButtonExtended>();
        auto* image = coin->GetComponent<Image>();
        image->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
        image->raycastTarget = false;
        level->coinsInSand.push_back(image);
    }
    GameObject* hammer = Picture(s.root, "Hammer", {20, 560}, {140, 240});
    Draggable(hammer);
    level->hammer = Emitter(hammer);
    // The strike over the piggy bank: it breaks halfway, then the hammer is put down again.
    GameObject* strike = Picture(s.root, "HammerStrike", {-180, 600}, {200, 300}, false);
    AnimationClip clip("family11_hammer_strike", 0.8f);
    clip.AddEvent(0.4f, "_AnimationEvent", std::string("break")).AddEvent(0.8f, "_AnimationEnded");
    game::AnimationEventEmitter* emitter = game::family::PlaysWithEvents(strike, "Family11Strike", clip);
    strike->SetActive(false);

    level->collectAudio = Sound("family11_collect", 0.4f);
    level->breakAudio = Sound("family11_break", 0.8f);
    level->coinFindAudio = Sound("family11_coin_find", 0.5f);
    level->hammerAnim = emitter;
    level->piggy = piggy;
    level->piggyBroken = broken;
    level->sad = kid[0];
    level->happy = kid[1];
}

}  // namespace

void RegisterFamily11(SceneRegistry& registry) {
    registry.Register("Family11", BuildFamily11);
    // The piggy bank's four coins, then four of the sand's pulled out with the magnet.
    content::RegisterSolution("Family11",
                              "drag Hammer piggy\n"
                              "waitfor PiggyBroken\n"
                              "wait 1.2\n"
                              "tap PiggyCoin1\ntap PiggyCoin2\ntap PiggyCoin3\ntap PiggyCoin4\n"
                              // Each found coin slides off the magnet's middle before it moves on.
                              "drag Magnet coin1 0.6\nwait 0.6\ndrag Magnet coin2 0.6\nwait 0.6\n"
                              "drag Magnet coin3 0.6\nwait 0.6\ndrag Magnet coin4 0.6\n"
                              "wait 1.5\n"
                              "tap coin1\ntap coin2\ntap coin3\ntap coin4\n");
}

}  // namespace stories
