/*
 * Plays Joe's part between Smith and Eddie Baddie. GetTheNewIceCream runs one sequence that drops
 * the first ice cream, brings the second to the hold point and then calls Eddie Baddie in. Smith's
 * hit leads to Scare, which drops that second ice cream, and GetShot swaps Joe's picture after the
 * last shot.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho1_JoeActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_EddieBaddieActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_IceCreamActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::SetShown;

void SmithJoeVWho1_JoeActor::GetTheNewIceCream() {
    iceCreamChangeSequence = Tweens::NewSequence();
    iceCreamChangeSequence.AppendCallback([this] {
        if (iceCreamActor1) iceCreamActor1->Fall();
    });
    iceCreamChangeSequence.AppendInterval(1.0f);
    // Looked up once while the sequence is being built, so the object must stay alive until the
    // steps below have used it.
    Transform* iceCream = iceCreamActor2 ? iceCreamActor2->transform() : nullptr;
    // The new parent has to come before the move: a local position of zero then means the hold
    // point itself.
    iceCreamChangeSequence.AppendCallback([this, iceCream] { smithjoevwho::MoveUnder(iceCream, iceCreamHoldRef.get()); });
    // With no second ice cream a pause of equal length stands in, so Eddie Baddie is called after
    // 1.0 + 0.3 + 1.0 = 2.3 seconds either way.
    if (iceCream)
        iceCreamChangeSequence.Append(Tweens::LocalMove(iceCream, Vector3::zero(), 0.3f));
    else
        iceCreamChangeSequence.AppendInterval(0.3f);
    iceCreamChangeSequence.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(joeHappySound.get()); });
    iceCreamChangeSequence.AppendInterval(1.0f);
    iceCreamChangeSequence.AppendCallback([this] {
        if (eddieBaddieActor) eddieBaddieActor->Appear();
    });
}

void SmithJoeVWho1_JoeActor::Scare() {
    SetShown(happyFace.get(), false);
    SetShown(scareFace.get(), true);
    if (iceCreamActor2) iceCreamActor2->Fall();
}

void SmithJoeVWho1_JoeActor::GetShot() {
    SetShown(joe1.get(), false);
    SetShown(joe2.get(), true);
    LevelActor::CheckIfSoundOnAndPlay(fallSound.get());
}

}  // namespace game
