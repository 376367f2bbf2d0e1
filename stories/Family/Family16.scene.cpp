// The boy's bedroom. Four socks lie about the floor; the boy stands at the top right with his
// hands out for a ball.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/Family16.h"
#include "stories/Family/FamilyKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFamily16() {
    LevelScreen s = BeginLevel("family16_bedroom");
    auto* level = s.level->AddComponent<game::Family16>();
    Picture(s.root, "Boy", {300, 550}, {300, 560}, false);
    Zone(s.root, "kidTrig", {260, 480}, {200, 200});
    const Vector2 at[] = {{-350, -650}, {250, -700}, {-300, 80}, {380, -150}};
    for (int i = 0; i < 4; ++i) {
        GameObject* sock = Picture(s.root, "sock" + std::to_string(i + 1), at[i], {150, 110});
        Draggable(sock);
        level->socks.push_back(Emitter(sock));
    }
    // The boy plays with the ball: he bounces it twice, and the clip's end ends the level.
    AnimationClip clip("family16_boy_plays", 1.5f);
    clip.AddEvent(0.5f, "_AnimationEvent", std::string("bounce"))
        .AddEvent(1.0f, "_AnimationEvent", std::string("bounce"))
        .AddEvent(1.5f, "_AnimationEnded");
    game::family::PlaysWithEvents(s.level, "Family16Boy", clip);
    s.level->GetComponent<Animator>()->SetEnabled(false);

    level->siseAudio = Sound("family16_bounce", 0.3f);
    level->boyHoldAudio = Sound("family16_boy_hold", 0.6f);
    level->snapAudio = Sound("family16_snap", 0.3f);
    level->ballSprite = Sprite::Named("family16_sock_ball", 120, 120);
}

}  // namespace

void RegisterFamily16(SceneRegistry& registry) {
    registry.Register("Family16", BuildFamily16);
    // The first sock rolls up the other three, then goes to the boy.
    content::RegisterSolution("Family16",
                              "drag sock1 sock2 0.6\nwait 0.3\n"
                              "drag sock1 sock3 0.6\nwait 0.3\n"
                              "drag sock1 sock4 0.6\nwait 0.3\n"
                              "drag sock1 kidTrig 0.6\n");
}

}  // namespace stories
