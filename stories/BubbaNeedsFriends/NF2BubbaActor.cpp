/*
 * Bubba's side of the training level: he can be slid along the bench, while Cindy's lift count
 * calls BubbaSleep and later BubbaFall to change his state.
 */
#include "stories/BubbaNeedsFriends/NF2BubbaActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"

namespace game {

void NF2BubbaActor::Start() {
    InteractableObjectsActorAbstract::Start();
    // The slide is worked out relative to this x, so it is read once, before any sliding.
    if (objectToMove) startXPos = objectToMove->position().x;
}

void NF2BubbaActor::ObjectProcess(LevelTaskOfficer* officer) { InteractableObjectsActorAbstract::ObjectProcess(officer); }

void NF2BubbaActor::SlideProcess(Vector2 slideVector) {
    nf::SlideAlong(objectToMove.get(), *this, slideVector, slideCoefficient, startXPos);
}

void NF2BubbaActor::BubbaSleep() { nf::Swap(bubbaHead1.get(), bubbaHead2.get()); }

// Expects BubbaSleep to have run, since the face change here starts from bubbaHead2. The turn, the
// face and the sleep sign follow one another.
void NF2BubbaActor::BubbaFall() {
    Sequence fall = Tweens::NewSequence();
    fall.Append(agentbubba::RotateTo(objectToMove.get(), bubbaFallRef.get(), fallDuration));
    fall.AppendCallback([this] { nf::Swap(bubbaHead2.get(), bubbaHead3.get()); });
    fall.OnComplete([this] { PrepareTheZzz(); });
}

// The sign is in its place before it shows, so its drift starts from there.
void NF2BubbaActor::PrepareTheZzz() {
    if (zzz && zzzRef) zzz->transform()->SetPosition(zzzRef->position());
    agentbubba::SetShown(zzz.get(), true);
}

}  // namespace game
