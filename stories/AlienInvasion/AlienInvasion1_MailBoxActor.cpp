/*
 * Turns successive uses of the mailbox into two throws, each a tween sequence of its own. The
 * newspaper's sequence ends by making the mailbox interactable; the letter's ends by choosing
 * between Smith reading and the dog eating, from the dog's state at that moment.
 */
#include "stories/AlienInvasion/AlienInvasion1_MailBoxActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion1_AgentSmithActor.h"
#include "stories/AlienInvasion/AlienInvasion1_DogActor.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

using alien::MoveXTo;
using alien::MoveYTo;

void AlienInvasion1_MailBoxActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // The counter moves on before the throw starts: 0 gives the newspaper, 1 the letter, and at 2
    // further calls reach only the base class.
    if (throwCounter == 0) {
        throwCounter = 1;
        ThrowNewsPaper();
    } else if (throwCounter == 1) {
        throwCounter = 2;
        ThrowLetter();
    }
}

void AlienInvasion1_MailBoxActor::ThrowNewsPaper() {
    agentbubba::SetShown(newsPaper.get(), true);
    Transform* paper = newsPaper.get();
    throwNewsPaperSequence = Tweens::NewSequence();
    throwNewsPaperSequence.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(newsPaperSound.get()); });
    // X and Y are separate tweens so that each can have its own ease: X carries the paper across
    // while Y speeds up, slows and speeds up again, which gives a drop followed by a hop.
    throwNewsPaperSequence.Append(MoveXTo(paper, newsPaperRef1.get(), 0.5f));
    throwNewsPaperSequence.Join(MoveYTo(paper, newsPaperRef1.get(), 0.5f).SetEase(Ease::InExpo));
    throwNewsPaperSequence.Append(MoveXTo(paper, newsPaperRef1_5.get(), 0.15f));
    throwNewsPaperSequence.Join(MoveYTo(paper, newsPaperRef1_5.get(), 0.15f).SetEase(Ease::OutCubic));
    throwNewsPaperSequence.Append(MoveXTo(paper, newsPaperRef2.get(), 0.15f));
    throwNewsPaperSequence.Join(MoveYTo(paper, newsPaperRef2.get(), 0.15f).SetEase(Ease::InCubic));
    throwNewsPaperSequence.OnComplete([this] {
        // Comes after 0.5 + 0.15 + 0.15 = 0.8 s, once the paper has come to rest.
        if (relatedInteractableActor) relatedInteractableActor->interactable = true;
    });
}

void AlienInvasion1_MailBoxActor::ThrowLetter() {
    agentbubba::SetShown(letter.get(), true);
    Transform* l = letter.get();
    throwLetterSequence = Tweens::NewSequence();
    throwLetterSequence.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(letterSound.get()); });
    throwLetterSequence.Append(MoveXTo(l, letterRef1.get(), 0.8f));
    throwLetterSequence.Join(MoveYTo(l, letterRef1.get(), 0.8f));
    throwLetterSequence.Append(MoveXTo(l, letterRef2.get(), 0.5f));
    throwLetterSequence.Join(agentbubba::RotateTo(l, letterRef2.get(), 0.5f));
    // Last in a 1.3 s sequence (0.8 + 0.5). As the bone glides for 0.2 s, it has to be dropped
    // within about 1.1 s of the tap that throws the letter.
    throwLetterSequence.AppendCallback([this] { LetterLanded(); });
    throwLetterSequence.SetEase(Ease::InOutQuint);
}

// The outcome is decided here, once: a bone that arrived while the letter flew still counts.
void AlienInvasion1_MailBoxActor::LetterLanded() {
    // Without a dog neither branch runs, so the letter lands with no outcome.
    if (dogActor && dogActor->wellFed) {
        if (agentSmithActor) agentSmithActor->ReadTheLetter();
    } else if (dogActor) {
        dogActor->EatTheLetterAnim();
    }
}

}  // namespace game
