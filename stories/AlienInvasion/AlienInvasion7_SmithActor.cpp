/*
 * Update watches for the bull's touch, while the bull calls GetBackStartPos after a clean break to
 * end the level well. The two outcomes share hitByBull, which is set once and not cleared here.
 */
#include "stories/AlienInvasion/AlienInvasion7_SmithActor.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AlienInvasion/AlienInvasion7_BullActor.h"

namespace game {

void AlienInvasion7_SmithActor::Start() {
    InteractableObjectsActorAbstract::Start();
    startPos = transform()->position();
}

void AlienInvasion7_SmithActor::Update() {
    // Without this early return, TaskFailed would be called again on every frame the two overlap.
    if (hitByBull || !bullActor) return;
    if (!AreRectsOverlapping(gameObject()->rectTransform(), bullActor->gameObject()->rectTransform())) return;
    hitByBull = true;
    if (relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskFailed(0.5f);
}

void AlienInvasion7_SmithActor::GetBackStartPos() {
    // The flag has to leave the hand before hand2 is hidden, or it would vanish with it.
    HangFlagOnBar();
    SwitchStates(hand2.get(), hand1.get());
    Tweens::Move(transform(), startPos, 0.3f);
    SmithThirdFace();
    if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
}

void AlienInvasion7_SmithActor::HangFlagOnBar() {
    if (!flagToHang || !flagBarRef) return;
    // With the bar's point as parent, the move to local zero ends on the bar.
    flagToHang->SetParent(flagBarRef.get());
    Tweens::LocalRotate(flagToHang.get(), flagBarRef->eulerAngles(), 0.2f);
    Tweens::LocalMove(flagToHang.get(), Vector3::zero(), 0.2f);
}

void AlienInvasion7_SmithActor::SmithSecondFace() { SwitchStates(head1.get(), head2.get()); }

void AlienInvasion7_SmithActor::SmithThirdFace() { SwitchStates(face2.get(), face3.get()); }

}  // namespace game
