/*
 * Declares the dog's state and the scene references its two animations use. The bone writes to it
 * and the mailbox reads from it, so the fields they touch are public, while the chewing and
 * scattering steps stay private.
 */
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

// The yard dog: wags while it waits; fed, it lets the letter be; hungry, it eats it.
class AlienInvasion1_DogActor : public Behaviour {
public:
    Ref<LevelActor> relatedLevelActor;
    Ref<Transform> dogTail;
    Ref<Transform> dogHead;
    Ref<Transform> dogTailIdleRef1;
    Ref<Transform> dogTailIdleRef2;
    Ref<Transform> dogLetterHeadRef1;
    Ref<Transform> dogLetterHeadRef2;
    Ref<Transform> dogLetterHeadRef3;
    Ref<Transform> letter;
    Ref<Transform> dogLetterMouth;
    Ref<Transform> dogPiecedLetter;
    Ref<Transform> dogLetterToDestroy;
    // Child i is the resting place of letterPieces[i], so both must keep the same order.
    Ref<Transform> letterPiecePositionContainer;
    Ref<Transform> dogBoneMouth;
    Sequence dogTailIdleSequence;
    Sequence eatLetterSequence;
    std::vector<Ref<Transform>> letterPieces;
    // Set by the bone at the end of its glide and read once, when the letter lands.
    bool wellFed = false;
    int letterPieceCounter = 0;
    Ref<AudioSource> letterDestroySound;

    void Start() override;
    void EatTheLetterAnim();

private:
    void AppendChew();
    void SpreadPiece();
};

}  // namespace game
