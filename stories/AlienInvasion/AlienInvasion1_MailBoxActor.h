/*
 * Holds the mailbox's progress through its two throws, the points each flight passes through and
 * the two actors that can receive the outcome. Its one public method is the interaction hook; the
 * throws and the landing are private steps behind it.
 */
#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlienInvasion1_AgentSmithActor;
class AlienInvasion1_DogActor;

// The mailbox: the first tap throws out the newspaper, the second the letter.
class AlienInvasion1_MailBoxActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> newsPaper;
    Ref<Transform> letter;
    Ref<Transform> newsPaperRef1;
    // Middle point of the newspaper's flight, between the first landing and the final rest.
    Ref<Transform> newsPaperRef1_5;
    Ref<Transform> newsPaperRef2;
    Ref<Transform> letterRef1;
    Ref<Transform> letterRef2;
    Ref<AlienInvasion1_AgentSmithActor> agentSmithActor;
    Ref<AlienInvasion1_DogActor> dogActor;
    Ref<AudioSource> newsPaperSound;
    Ref<AudioSource> letterSound;
    // 0 before the newspaper, 1 before the letter, 2 when both are thrown.
    int throwCounter = 0;
    Sequence throwNewsPaperSequence;
    Sequence throwLetterSequence;

    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void ThrowNewsPaper();
    void ThrowLetter();
    void LetterLanded();
};

}  // namespace game
