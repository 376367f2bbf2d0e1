/*
 * Loops the Viking's aim from Start and swaps him for his dead picture in Die, which the falling
 * stalagmite calls twice. The second call replays the shout and leaves the pictures as they are.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon14_VikingActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon14_VikingActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, dead, alive, vikingBackArmAnchor, bowAnchor, backArmRef, bowRef, vikingShoutSound);
}

void QuestForZorbelDragon14_VikingActor::Start() {
    // Both start angles must be stored before AimAnim, which uses them as the targets of the way
    // back.
    if (bowAnchor) bowStartEuler = bowAnchor->eulerAngles();
    if (vikingBackArmAnchor) backArmStartEuler = vikingBackArmAnchor->eulerAngles();
    AimAnim();
}

void QuestForZorbelDragon14_VikingActor::AimAnim() {
    if (!bowAnchor || !vikingBackArmAnchor) return;
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::RotateTo(bowAnchor.get(), bowRef.get(), 0.8f));
    s.Join(agentbubba::RotateTo(vikingBackArmAnchor.get(), backArmRef.get(), 0.8f));
    // Appended after the joined pair, so arm and bow return together; a full round takes 1.6 s,
    // and the -1 below repeats it without end.
    s.Append(Tweens::Rotate(bowAnchor.get(), bowStartEuler, 0.8f));
    s.Join(Tweens::Rotate(vikingBackArmAnchor.get(), backArmStartEuler, 0.8f));
    s.SetLoops(-1);
    aimSequence = s;
}

void QuestForZorbelDragon14_VikingActor::Die() {
    LevelActor::CheckIfSoundOnAndPlay(vikingShoutSound.get());
    agentbubba::SetShown(alive.get(), false);
    agentbubba::SetShown(dead.get(), true);
}

}  // namespace game
