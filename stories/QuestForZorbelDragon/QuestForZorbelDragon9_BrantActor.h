/*
 * Declares Brant's part, which starts by itself, stops once the cage is sent down and goes on when
 * the cage calls BreakTheHandle.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon9_CageActor;
class QuestForZorbelDragon9_LeverActor;
class QuestForZorbelDragon9_SwordActor;

// Brant pulls the lever, drops the cage, tears off the handle and walks off laughing.
class QuestForZorbelDragon9_BrantActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<QuestForZorbelDragon9_SwordActor> swordActor;
    // The jerks move armTop between its break and open references; armBottom only takes its open
    // pose.
    Ref<Transform> armTop, armBottom, armTopOpenRef, armBottomOpenRef, armTopBreakRef;
    Ref<Transform> handle, handleRef1, handleRef2;
    Ref<Transform> walkRef1, walkRef2, walkTarget;
    Ref<QuestForZorbelDragon9_CageActor> cageActor;
    Ref<QuestForZorbelDragon9_LeverActor> leverActor;
    Ref<GameObject> brokenHandle, head1, head2;
    Ref<AudioSource> leverBreakSound, laughSound;
    // Each is set when its step has been built; walkSequence loops without end.
    Sequence cageCallSequence, breakHandleSequence, walkSequence;

    // Meant to follow the cage's landing, since it also leads to Brant's exit.
    void BreakTheHandle();
    bool ReferencesSet() const;

protected:
    void Start() override;

private:
    void CageCallAnim();
    void GetHappy();
    void WalkAway();
};

}  // namespace game
