/*
 * Takes the rat to the bat, gnaws there and returns, each stage started by the completion of the
 * one before. The key is switched on in the same step that hides the bat.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho3_RatActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho3_KeyActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::SetShown;
using smithjoevwho::SetChildShown;

void SmithJoeVWho3_RatActor::Start() { startPos = transform()->position(); }

void SmithJoeVWho3_RatActor::AttackBat() {
    smithjoevwho::MoveUnder(transform(), attackRef.get());
    agentbubba::MoveTo(transform(), attackRef.get(), 0.2f).OnComplete([this] { Gnaw(); });
}

void SmithJoeVWho3_RatActor::Gnaw() {
    woodChips = smithjoevwho::BlinkChildren(woodStuffContainer.get(), 0.01f);
    // Child 0 is the resting look and child 1 the gnawing one, in the order the scene adds them.
    SetChildShown(transform(), 0, false);
    SetChildShown(transform(), 1, true);
    LevelActor::CheckIfSoundOnAndPlay(eatingSound.get());
    smithjoevwho::Shake(transform(), 1.5f, 2.0f, 12, 90.0f).OnComplete([this] {
        SetShown(baseballBat.get(), false);
        if (keyActor) keyActor->ActivateTheKey();
        SetShown(woodStuffContainer.get(), false);
        // startPos is a world position, so it still leads home although the rat now hangs under
        // attackRef; the resting look waits for the arrival.
        Tweens::Move(transform(), startPos, 0.3f).OnComplete([this] {
            SetChildShown(transform(), 0, true);
            SetChildShown(transform(), 1, false);
        });
    });
}

}  // namespace game
