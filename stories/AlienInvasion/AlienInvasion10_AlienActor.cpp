/*
 * Plays the chewing by switching three mouth pictures in a tween sequence and ends each meal with
 * a look at the green count. That count is public: the apple raises it directly, and the balloon
 * reads it for its answer.
 */
#include "stories/AlienInvasion/AlienInvasion10_AlienActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::SetShown;

void AlienInvasion10_AlienActor::EatApple(bool green) {
    if (green) ++greenAppleAmount;
    EatingAnimation();
}

void AlienInvasion10_AlienActor::EatingAnimation() {
    LevelActor::CheckIfSoundOnAndPlay(eatAppleSound.get());
    eatAppleSequence = Tweens::NewSequence();
    eatAppleSequence.AppendCallback([this] { SetShown(mouth1.get(), false); });
    eatAppleSequence.AppendCallback([this] { SetShown(mouth2.get(), true); });
    eatAppleSequence.AppendInterval(0.15f);
    eatAppleSequence.AppendCallback([this] { SetShown(mouth2.get(), false); });
    eatAppleSequence.AppendCallback([this] { SetShown(mouth3.get(), true); });
    // Three chews of 0.3 s each; without a third mouth a pause of the same length keeps the
    // timing. The check thus comes 0.15 + 0.9 + 0.5 = 1.55 s after the start.
    for (int i = 0; i < 3; ++i) {
        if (mouth3) {
            eatAppleSequence.Append(Tweens::Scale(mouth3.get(), 0.6f, 0.15f));
            eatAppleSequence.Append(Tweens::Scale(mouth3.get(), 1.0f, 0.15f));
        } else {
            eatAppleSequence.AppendInterval(0.3f);
        }
    }
    eatAppleSequence.AppendCallback([this] { SetShown(mouth3.get(), false); });
    eatAppleSequence.AppendCallback([this] { SetShown(mouth1.get(), true); });
    eatAppleSequence.AppendInterval(0.5f);
    eatAppleSequence.AppendCallback([this] { HappyCheck(); });
}

void AlienInvasion10_AlienActor::HappyCheck() {
    // Two green apples end here, the third goes on. The balloon uses the same limit, so change
    // both together.
    if (greenAppleAmount <= 2) return;
    LevelActor::CheckIfSoundOnAndPlay(happySound.get());
    InteractableObjectsActorAbstract::SwitchStates(eye1.get(), eye2.get());
    SetShown(mouth1.get(), false);
    SetShown(mouth3.get(), true);
}

}  // namespace game
