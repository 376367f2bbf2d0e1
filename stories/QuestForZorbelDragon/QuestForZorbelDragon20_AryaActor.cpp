/*
 * Waits each frame for the dragon's Alldone flag, then swaps the sad face for the smile and sends
 * Arya to _aryaLastPos with a one-second move and a sound.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_AryaActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_ZorbelDragonActor.h"
#include "stories/QuestForZorbelDragon/QuestKit.h"

namespace game {

bool QuestForZorbelDragon20_AryaActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, _zorbelDragonActor, _eyesNormal, _eyesHappy, _eyeBrowsSurprised, _eyesBrowsNormal,
                              _mouthSad, _mouthSmile, _aryaLastPos, wuhuSound);
}

void QuestForZorbelDragon20_AryaActor::Update() {
    if (_moved || !_zorbelDragonActor || !_zorbelDragonActor->Alldone) return;
    // Latched before the tween starts: Alldone stays true after the dragon turns happy, so without
    // this a new move and sound would start on each later frame.
    _moved = true;
    quest::SwapFace(_mouthSad.get(), _mouthSmile.get(), _eyeBrowsSurprised.get(), _eyesBrowsNormal.get());
    agentbubba::SetShown(_eyesNormal.get(), false);
    agentbubba::SetShown(_eyesHappy.get(), true);
    agentbubba::MoveTo(transform(), _aryaLastPos.get(), 1.0f);
    LevelActor::CheckIfSoundOnAndPlay(wuhuSound.get());
}

}  // namespace game
