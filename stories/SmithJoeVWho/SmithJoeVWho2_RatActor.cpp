/*
 * Holds the rat back until the bat has called it out and two pieces of dirt have been reported.
 * Either can come last, so both Appear's arrival and InformDirtReady check the count. Gnaw then
 * visits both ropes in one sequence, frees Joe and then Smith, brings the rat home and wins the
 * level.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho2_RatActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho2_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho2_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::SetShown;
using smithjoevwho::Shake;

// Saved in world space before any move, so the way home holds whatever parent the rat hangs under.
void SmithJoeVWho2_RatActor::Start() { startPos = transform()->position(); }

void SmithJoeVWho2_RatActor::Appear() {
    LevelActor::CheckIfSoundOnAndPlay(angryMouseSound.get());
    appeared = true;
    MoveTo(transform(), appearPos.get(), 0.3f).OnComplete([this] {
        // Covers dirt placed before the swing: the count is already 2 and no further report will
        // come, so the arrival must start the gnawing.
        if (readyDirtCount == 2) Gnaw();
    });
}

void SmithJoeVWho2_RatActor::InformDirtReady() {
    ++readyDirtCount;
    // With the rat not yet called, the second piece only raises the count to 2, which Appear finds
    // later.
    if (readyDirtCount == 2 && appeared) Gnaw();
}

void SmithJoeVWho2_RatActor::Gnaw() {
    Transform* rat = transform();
    gnawSequence = Tweens::NewSequence();
    gnawSequence.AppendCallback([this] {
        smithjoevwho::MoveUnder(transform(), attackParent.get());
        SetShown(rat1.get(), false);
        SetShown(rat2.get(), true);
    });
    gnawSequence.Append(MoveTo(rat, dirtTarget1.get(), 0.2f));
    gnawSequence.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(eatSound.get()); });
    gnawSequence.Append(Shake(rat, 1.5f, 3.0f, 6, 90.0f));
    gnawSequence.AppendCallback([this] {
        // the dirt placed there
        smithjoevwho::SetChildShown(dirtTarget1.get(), 0, false);
        if (smithJoeVWho2_JoeActor) smithJoeVWho2_JoeActor->Released();
    });
    gnawSequence.Append(MoveTo(rat, dirtTarget2.get(), 0.2f));
    gnawSequence.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(eatSound.get()); });
    gnawSequence.Append(Shake(rat, 1.5f, 3.0f, 6, 90.0f));
    gnawSequence.AppendCallback([this] {
        if (smithJoeVWho2_SmithActor) smithJoeVWho2_SmithActor->Released();
        smithjoevwho::SetChildShown(dirtTarget2.get(), 0, false);
        smithjoevwho::MoveUnder(transform(), ratStartParent.get());
        SetShown(rat1.get(), true);
        SetShown(rat2.get(), false);
    });
    gnawSequence.Append(Tweens::Move(rat, startPos, 0.3f));
    gnawSequence.AppendInterval(0.5f);
    // Smith's fall takes 0.3 + 0.15 = 0.45 s from his release, and the win comes 0.3 + 0.5 = 0.8 s
    // after it, so he is on his feet first.
    gnawSequence.AppendCallback([this] {
        if (relatedLevelActor) relatedLevelActor->TriggerWin();
    });
}

}  // namespace game
