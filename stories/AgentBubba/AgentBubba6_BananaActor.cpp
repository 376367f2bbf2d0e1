/*
 * Handles one object in two passes, picked by stage. The first ObjectProcess call plays a dipping
 * sequence that swaps the object's look, aims the drag at bubbaTarget and ends by setting stage to
 * 1. The next call moves the object there, hands over to bubbaActor and hides it.
 */
#include "stories/AgentBubba/AgentBubba6_BananaActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubba6_BubbaActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;

// The child counts matter as much as the references: paint supplies the points above and inside
// the pot, and the banana's own first two children are its looks before and after dipping.
bool AgentBubba6_BananaActor::ReferencesSet() const {
    return agentbubba::AllSet(bubbaTarget, paint, bubbaActor, girlCry, paintSound) && paint->childCount() >= 2 &&
           transform()->childCount() >= 2;
}

void AgentBubba6_BananaActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (stage == 0) PaintTheBanana();
    else PositionTheBlackBanana();
}

void AgentBubba6_BananaActor::MovingProcess() {
    InteractableObjectsActorAbstract::MovingProcess();
    if (girlCry && !girlCry->activeSelf()) girlCry->SetActive(true);
}

void AgentBubba6_BananaActor::GetBackProcess() {
    InteractableObjectsActorAbstract::GetBackProcess();
    agentbubba::SetShown(girlCry.get(), false);
}

void AgentBubba6_BananaActor::PaintTheBanana() {
    Transform* paintPot = paint.get();
    // Leaving here keeps stage at 0 and the old target, so the next ObjectProcess call tries the
    // dip again.
    if (!paintPot || paintPot->childCount() < 2) return;
    Transform* above = paintPot->GetChild(0);
    Transform* dipped = paintPot->GetChild(1);
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), above, 0.2f));
    s.AppendCallback([this, above] { transform()->SetParent(above, true); });
    s.Append(MoveTo(transform(), dipped, 1.0f));
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(paintSound.get());
        if (transform()->childCount() >= 2)
            ExtensionMethods::ReplaceWith(transform()->GetChild(0)->gameObject(), transform()->GetChild(1)->gameObject());
    });
    s.AppendInterval(0.3f).Append(MoveTo(transform(), above, 0.7f));
    s.AppendCallback([this] {
        // Reached after 0.2 + 1.0 + 0.3 + 0.7 = 2.2 seconds. The new target is stored before
        // AssignTheRectTransforms runs, and stage changes last.
        if (InteractibleObjectActor* object = relatedInteractableActor.get()) {
            object->targetObject = bubbaTarget ? bubbaTarget->gameObject() : nullptr;
            object->AssignTheRectTransforms();
            object->interactable = true;
        }
        stage = 1;
    });
}

void AgentBubba6_BananaActor::PositionTheBlackBanana() {
    MoveTo(transform(), bubbaTarget.get(), 0.2f).OnComplete([this] {
        if (bubbaActor) bubbaActor->EquipTheBanana();
        gameObject()->SetActive(false);
    });
}

}  // namespace game
