#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon19_AryaActor;

// The stone dragon: the zorbel, its eye and the fire in its mouth, in any order; with the third
// it bursts out of the stone in colour.
class QuestForZorbelDragon19_DragonActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> eye, fire;
    Ref<Transform> stoneContainer, stoneTargetContainer;
    Ref<Transform> wing1, wing1Ref, wing1Ref2, wing2, wing2Ref, wing2Ref2, head, head1Ref, head2Ref;
    Ref<GameObject> coloredDragon, uncoloredDragon;
    Ref<QuestForZorbelDragon19_AryaActor> aryaActor;
    std::vector<Ref<GameObject>> explodedStoneList;
    Ref<AudioSource> dragonFireLoopSound, explosionSound, eyeActivisionSound;
    float explosionSoundDelay = 0.5f;
    int taskCounter = 0;
    Sequence zorbelDragonAliveSequence, fireSequence, eyeSequence, coloredDragonWingSequence, coloredDragonHeadSequence;

    void ZorbelActivision();
    void EyeActivision();
    void FireActivision();
    bool ReferencesSet() const;

private:
    void EyeGlow();
    void MouthFlame();
    void AliveProcess();
    void Explode();
    void ColoredDragonActivasion();
};

}  // namespace game
