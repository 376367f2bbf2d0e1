/*
 * Runs the dragon in two separately triggered stages: Appear raises it from the lake, and Spray
 * aims head and mouth before WaterAnim opens the jet and pins Brant. Each stage keeps its sequence
 * in a field.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_WaterDragonActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_BrantActor.h"

namespace game {

using agentbubba::RotateTo;

bool QuestForZorbelDragon17_WaterDragonActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, head, mouth, appearRef, headSprayRef1, headSprayRef2, mouthSprayRef1, water,
                              brantActor, appearSound, waterSplashSound);
}

void QuestForZorbelDragon17_WaterDragonActor::Appear() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(appearSound.get()); });
    s.AppendInterval(0.1f);
    // With the 0.1 s pause the entrance takes 0.9 s, well within the 5.5 s the charcoal needs
    // before it calls Spray.
    s.Append(agentbubba::MoveTo(transform(), appearRef.get(), 0.8f));
    appearSequence = s;
}

void QuestForZorbelDragon17_WaterDragonActor::Spray() {
    Sequence s = Tweens::NewSequence();
    s.Append(RotateTo(head.get(), headSprayRef1.get(), 0.5f));
    s.Append(RotateTo(head.get(), headSprayRef2.get(), 0.3f));
    // Guarded because the reference's angles are read right here, while the sequence is being
    // built.
    if (mouth && mouthSprayRef1) s.Append(Tweens::LocalRotate(mouth.get(), mouthSprayRef1->localEulerAngles(), 0.2f));
    s.AppendCallback([this] { WaterAnim(); });
    spraySequence = s;
}

void QuestForZorbelDragon17_WaterDragonActor::WaterAnim() {
    LevelActor::CheckIfSoundOnAndPlay(waterSplashSound.get());
    agentbubba::SetShown(water.get(), true);
    // Runs before the water check, so Brant is still pinned and the level can end without a jet
    // picture.
    if (brantActor) brantActor->StickToWall();
    if (!water) return;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(water.get(), Vector3{1.17f, 1.35f, 1.42f}, 0.1f));
    s.Append(Tweens::Scale(water.get(), Vector3{1.35f, 1.17f, 1.42f}, 0.1f));
    s.Append(Tweens::Scale(water.get(), Vector3{1.42f, 1.42f, 1.42f}, 0.1f));
    // Loops without end: the jet goes wide, tall and full in a 0.3 s cycle that keeps pulsing
    // after Brant is pinned.
    s.SetLoops(-1);
    waterSequence = s;
}

}  // namespace game
