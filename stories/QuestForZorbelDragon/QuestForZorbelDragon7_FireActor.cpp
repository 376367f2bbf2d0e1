/*
 * Flies the fireball to Arya and decides on landing between failure and a bounce to Brant.
 * ShieldActor sets shieldIsPlaced and this class reads it; the bounce then tells the shield,
 * Brant, Arya and Ned in turn.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_FireActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_BrantActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_ShieldActor.h"

namespace game {

bool QuestForZorbelDragon7_FireActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, brantActor, aryaActor, nedActor, targetAryaRef, targetBrantRef, shieldActor);
}

void QuestForZorbelDragon7_FireActor::FireMoveArya() {
    agentbubba::MoveTo(transform(), targetAryaRef.get(), flyDuration).SetEase(Ease::Linear).OnComplete([this] {
        // Read on arrival, not at launch, so the player has the whole flight to place the shield.
        if (shieldIsPlaced) Bounce();
        else agentbubba::FailTask(levelActor.get(), 0.2f);
    });
}

void QuestForZorbelDragon7_FireActor::Bounce() {
    if (shieldActor) shieldActor->ShieldReflected();
    // Without a target the bounce ends here, and Brant is not burned.
    if (!targetBrantRef) return;
    Tweens::Rotate(transform(), targetBrantRef->eulerAngles(), 0.0f);
    Tweens::Move(transform(), targetBrantRef->position(), flyDuration * 0.6f).SetEase(Ease::Linear).OnComplete([this] {
        if (brantActor) brantActor->GetBurned();
        // Puts out the picture while the ball's object stays active.
        if (transform()->childCount() > 0)
            if (auto* image = transform()->GetChild(0)->gameObject()->GetComponent<Image>()) image->SetEnabled(false);
        if (aryaActor) aryaActor->GetHappy();
        if (nedActor) nedActor->GetHappy();
    });
}

}  // namespace game
