/*
 * Plays the shooting that ends the level: Appear moves the actor in, the end of that move starts
 * Shoot, and Shoot queues two shots of one shared bullet on a single sequence. Each shot's
 * callback tells its victim about the hit, and the second also reports the win. Start has to run
 * before Shoot, since it records the bullet position that the second shot is given.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho1_EddieBaddieActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::MoveTo;

void SmithJoeVWho1_EddieBaddieActor::Start() {
    if (bullet) bulletStartPos = bullet->position();
}

void SmithJoeVWho1_EddieBaddieActor::Appear() {
    LevelActor::CheckIfSoundOnAndPlay(appearSound.get());
    MoveTo(transform(), appearPos.get(), 0.3f).OnComplete([this] { Shoot(); });
}

void SmithJoeVWho1_EddieBaddieActor::Shoot() {
    shootSequence = Tweens::NewSequence();
    smithjoevwho::AppendShot(shootSequence, bullet.get(), std::nullopt, bulletSmithTarget.get(), 0.7f, shootSound.get(),
                             [this] {
                                 if (smithActor) smithActor->GetShot();
                             });
    shootSequence.AppendInterval(1.0f);
    // The bullet has already been used on Smith, so this shot gets the position saved in Start
    // where the first passes nullopt.
    smithjoevwho::AppendShot(shootSequence, bullet.get(), bulletStartPos, bulletJoeTarget.get(), 0.9f, shootSound.get(),
                             [this] {
                                 if (JoeActor) JoeActor->GetShot();
                                 // Checked apart from JoeActor, so the win is reported even when
                                 // no Joe is set.
                                 if (relatedLevelActor) relatedLevelActor->TriggerWin();
                             });
}

}  // namespace game
