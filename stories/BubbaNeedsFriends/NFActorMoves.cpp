/*
 * Helpers that keep no state of their own and work on what they are passed. Paint and LightUp
 * answer a missing picture with an empty delayed call of the same length, so the steps chained
 * after them keep their timing. The movers and setters simply return when the transform or target
 * they need is missing.
 */
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"

namespace game::nfl {

Tween Paint(const std::vector<Ref<Image>>& pictures, size_t index, const Color& color, float duration) {
    // The size is checked before indexing, so an index past the end counts as a missing picture.
    Image* picture = index < pictures.size() ? pictures[index].get() : nullptr;
    if (!picture) return Tweens::DelayedCall(duration, [] {});
    return Tweens::ColorTo(picture, color, duration);
}

Sequence BounceForever(Transform* t, const Transform* to, Vector3 home, float half, Ease out, Ease back) {
    Sequence s = Tweens::NewSequence();
    if (!t || !to) return s;
    // The reference's position is read once, here, so a reference that moves later is not
    // followed. With half = 0.5 a full round trip takes 1 s.
    s.Append(Tweens::Move(t, to->position(), half).SetEase(out));
    s.Append(Tweens::Move(t, home, half).SetEase(back));
    s.SetLoops(-1);
    return s;
}

void SlideVertically(Transform* t, Vector2 slideVector, float coefficient, float limit1, float limit2) {
    if (!t) return;
    Vector3 p = t->position();
    // A finger moving up by 10 gives slideVector.y = -10; with a coefficient of 0.5 the item rises
    // by 5. std::clamp needs its low bound first, so min and max let callers pass the limits in
    // either order.
    p.y = std::clamp(p.y - slideVector.y * coefficient, std::min(limit1, limit2), std::max(limit1, limit2));
    t->SetPosition(p);
}

void SettleInTarget(InteractableObjectsActorAbstract& item) {
    InteractibleObjectActor* object = item.relatedInteractableActor.get();
    GameObject* target = object ? object->targetObject.get() : nullptr;
    if (!target) return;
    // Parent first: the slide below aims at local zero, which is the target's middle only once the
    // item is its child.
    item.transform()->SetParent(target->transform(), true);
    Tweens::LocalMove(item.transform(), Vector3::zero(), 0.2f);
}

void ShowTouchable(GameObject* go) {
    if (!go) return;
    go->SetActive(true);
    // Without the component the object is still shown; only the input step is skipped.
    if (auto* object = go->GetComponent<InteractibleObjectActor>()) object->interactable = true;
}

Transform* TargetOf(const InteractableObjectsActorAbstract& actor) {
    const InteractibleObjectActor* object = actor.relatedInteractableActor.get();
    return object && object->targetObject ? object->targetObject->transform() : nullptr;
}

Tween LightUp(const GameObject* go, float duration) {
    auto* image = go ? go->GetComponent<Image>() : nullptr;
    if (!image) return Tweens::DelayedCall(duration, [] {});
    return Tweens::ColorTo(image, Color{1, 1, 1, 1}, duration);
}

void SetScaleX(Transform* t, float x) {
    if (!t) return;
    Vector3 s = t->localScale();
    s.x = x;
    t->SetLocalScale(s);
}

bool LevelLost(const InteractableObjectsActorAbstract& actor) {
    const LevelActor* level = actor.relatedLvlActor.get();
    // The actor's own level comes first and the task officer's is asked only when that is missing.
    // With neither, the level counts as not lost.
    if (!level && actor.relatedLevelTaskOfficer) level = actor.relatedLevelTaskOfficer->relatedLevelActor.get();
    return level && level->gameIsFinished;
}

}  // namespace game::nfl

namespace stories::nfl {

engine::GameObject* Invisible(engine::GameObject* go) {
    // Only the colour changes, the object's active state does not. The same pointer is returned,
    // null included, so the call can wrap the expression that makes the object.
    if (auto* image = go ? go->GetComponent<engine::Image>() : nullptr) image->SetColor({1, 1, 1, 0});
    return go;
}

}  // namespace stories::nfl
