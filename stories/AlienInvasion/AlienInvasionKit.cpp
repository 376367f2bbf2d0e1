/*
 * Small helpers for the levels: two build tweens, one switches an actor's input, one picks the
 * nearest object and one hides a picture. The tween helpers put an empty delay of equal length
 * where an object is missing, so whatever is chained after them keeps its timing.
 */
#include "stories/AlienInvasion/AlienInvasionKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestKit.h"

namespace game::alien {

void SetInteractable(const InteractableObjectsActorAbstract* actor, bool interactable) {
    if (actor && actor->relatedInteractableActor) actor->relatedInteractableActor->interactable = interactable;
}

Tween Flash(Transform* target, float size, float duration) {
    if (!target) return Tweens::DelayedCall(duration, [] {});
    Ref<Transform> t = target;
    // The returned tween covers the growth alone; the shrinking starts from its completion, so a
    // caller who chains on it goes on after one duration, not two.
    return Tweens::Scale(target, size, duration).OnComplete([t, duration] {
        if (t) Tweens::Scale(t.get(), 0.0f, duration);
    });
}

Sequence SwingForever(const std::vector<Swing>& limbs) {
    Sequence s = Tweens::NewSequence();
    bool first = true;
    for (const Swing& limb : limbs) {
        Tween there = agentbubba::RotateTo(limb.pivot.get(), limb.to.get(), limb.halfSwing);
        // The first limb opens the half swing and the others join it. With halves of 0.5 s and 0.8
        // s, the way back starts for both at 0.8 s.
        if (first) s.Append(there);
        else s.Join(there);
        first = false;
    }
    first = true;
    for (const Swing& limb : limbs) {
        Tween back = limb.pivot ? Tweens::Rotate(limb.pivot.get(), limb.back, limb.halfSwing)
                                : Tweens::DelayedCall(limb.halfSwing, [] {});
        if (first) s.Append(back);
        else s.Join(back);
        first = false;
    }
    s.SetLoops(-1);
    return s;
}

GameObject* NearestWithinReach(const Transform* from, const std::vector<Ref<GameObject>>& objects) {
    std::vector<const Transform*> places;
    places.reserve(objects.size());
    // Missing objects stay in the list as null, so that an index into places is also the index
    // into objects.
    for (const Ref<GameObject>& o : objects) places.push_back(o ? o->transform() : nullptr);
    auto index = quest::NearestWithinReach(from, places);
    return index ? objects[*index].get() : nullptr;
}

}  // namespace game::alien

namespace stories::alien {

engine::GameObject* SeeThrough(engine::GameObject* go) {
    if (auto* image = go ? go->GetComponent<engine::Image>() : nullptr) {
        // Only the alpha changes; the picture keeps its own tint for the later fade.
        engine::Color clear = image->color();
        clear.a = 0.0f;
        image->SetColor(clear);
    }
    return go;
}

}  // namespace stories::alien
