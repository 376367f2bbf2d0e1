/*
 * Loops a tail wag from the start and, when the mailbox calls for it, plays the losing outcome in
 * which the dog eats the letter. That outcome is one sequence built up front: tweens set the pace,
 * and callbacks between them swap the letter pictures and scatter the pieces. The sequence ends by
 * failing the level's task.
 */
#include "stories/AlienInvasion/AlienInvasion1_DogActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;
using agentbubba::SetShown;

void AlienInvasion1_DogActor::Start() {
    // The tail is put at the second pose because each loop ends there: the cycle runs pose 2 to 1
    // to 2 in 0.3 s, so the first pass matches the later ones.
    if (dogTail && dogTailIdleRef2) dogTail->SetEulerAngles(dogTailIdleRef2->eulerAngles());
    dogTailIdleSequence = Tweens::NewSequence();
    dogTailIdleSequence.Append(RotateTo(dogTail.get(), dogTailIdleRef1.get(), 0.15f));
    dogTailIdleSequence.Append(RotateTo(dogTail.get(), dogTailIdleRef2.get(), 0.15f));
    dogTailIdleSequence.SetLoops(-1);
}

// Adds one 0.2 s head movement to the end of eatLetterSequence, so that sequence must already have
// been created by the caller.
void AlienInvasion1_DogActor::AppendChew() {
    eatLetterSequence.Append(RotateTo(dogHead.get(), dogLetterHeadRef2.get(), 0.1f));
    eatLetterSequence.Append(RotateTo(dogHead.get(), dogLetterHeadRef3.get(), 0.1f));
}

void AlienInvasion1_DogActor::EatTheLetterAnim() {
    eatLetterSequence = Tweens::NewSequence();
    eatLetterSequence.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(letterDestroySound.get()); });
    // The dog goes to where the letter lies: the holder of its head poses.
    Transform* place = dogLetterHeadRef1 && dogLetterHeadRef1->parent() ? dogLetterHeadRef1->parent()->parent() : nullptr;
    eatLetterSequence.Append(MoveTo(transform(), place, 0.3f));
    eatLetterSequence.Append(RotateTo(dogHead.get(), dogLetterHeadRef1.get(), 0.2f));
    eatLetterSequence.AppendCallback([this] { SetShown(letter.get(), false); });
    eatLetterSequence.AppendCallback([this] { SetShown(dogLetterMouth.get(), true); });
    eatLetterSequence.Append(RotateTo(dogHead.get(), dogLetterHeadRef2.get(), 0.2f));
    eatLetterSequence.AppendInterval(0.2f);
    AppendChew();
    eatLetterSequence.AppendCallback([this] { SetShown(dogLetterToDestroy.get(), false); });
    eatLetterSequence.AppendCallback([this] { SetShown(dogPiecedLetter.get(), true); });
    eatLetterSequence.AppendCallback([this] { SpreadPiece(); });
    // With the piece released just before, this makes four pieces, at about 1.1, 1.3, 1.5 and 1.7
    // s; the last chew ends at 1.9 s, when the failure is reported.
    for (int i = 0; i < 3; ++i) {
        AppendChew();
        eatLetterSequence.AppendCallback([this] { SpreadPiece(); });
    }
    AppendChew();
    eatLetterSequence.AppendCallback([this] {
        if (relatedLevelActor && relatedLevelActor->levelTaskOfficer) relatedLevelActor->levelTaskOfficer->TaskFailed(0.2f);
    });
}

void AlienInvasion1_DogActor::SpreadPiece() {
    // The counter advances even when the checks below bail out, so a missing piece uses up its
    // turn and later pieces keep their own slots.
    const int i = letterPieceCounter++;
    if (i >= static_cast<int>(letterPieces.size()) || !letterPieces[i] || !letterPiecePositionContainer ||
        i >= letterPiecePositionContainer->childCount())
        return;
    Transform* piece = letterPieces[i].get();
    piece->gameObject()->SetActive(true);
    // Reparenting comes before the tween because the move is local: zero then means the centre of
    // slot i.
    piece->SetParent(letterPiecePositionContainer->GetChild(i));
    Tweens::LocalMove(piece, Vector3::zero(), 0.2f);
}

}  // namespace game
