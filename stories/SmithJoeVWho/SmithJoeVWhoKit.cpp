/*
 * Gives the story's levels their shared building blocks: picture switches, looping fidgets, shots,
 * blows and scene helpers. The Append functions only add steps to the caller's sequence, whereas
 * FireAt and MoveOntoTarget start a tween of their own at once and report its end through a
 * callback. Steps that run later capture the scene objects as Ref and fetch them when they run.
 */
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

#include <algorithm>

#include "content/LevelSceneKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game::smithjoevwho {

// Switches the image component alone: the object stays active and its children are not touched. An
// object without an image is left as it is.
void SetPictureOn(GameObject* go, bool on) {
    if (!go) return;
    if (auto* image = go->GetComponent<Image>()) image->SetEnabled(on);
}

void SetPictureOn(Transform* t, bool on) { SetPictureOn(t ? t->gameObject() : nullptr, on); }

Tween Shake(Transform* t, float duration, float strength, int vibrato, float randomness) {
    // An empty call after the same time stands in for a missing object, so whatever is chained to
    // the tween keeps its timing.
    if (!t) return Tweens::DelayedCall(duration, [] {});
    return Tweens::ShakePosition(t, duration, strength, vibrato, randomness);
}

Sequence Fidget(Transform* t, float angle, float turn, int pairs, float pause, float rest) {
    Sequence s = Tweens::NewSequence();
    if (!t) return s;
    const Vector3 e = t->localEulerAngles();
    for (int i = 0; i < pairs; ++i) {
        s.Append(Tweens::LocalRotate(t, {e.x, e.y, e.z - angle}, turn));
        s.Append(Tweens::LocalRotate(t, {e.x, e.y, e.z + angle}, turn));
        // The pause separates pairs and the rest closes the loop. Struggle, for one, has three
        // pairs of 0.06 s, two pauses of 0.2 s and a rest of 0.2 to 0.8 s, so a loop lasts 0.78 to
        // 1.38 s.
        s.AppendInterval(i + 1 < pairs ? pause : rest);
    }
    s.SetLoops(-1);
    return s;
}

// The rest is drawn once per call, not per loop, so figures started together can fall out of step.
Sequence Struggle(Transform* t) { return Fidget(t, 1.0f, 0.03f, 3, 0.2f, Random::Range(0.2f, 0.8f)); }

// The negative angle turns the order round: the first swing goes to +5 degrees, the second to -5.
Sequence Waddle(Transform* t) { return Fidget(t, -5.0f, 0.1f, 1, 0.0f, 0.0f); }

Sequence BlinkChildren(Transform* container, float step) {
    Sequence s = Tweens::NewSequence();
    if (!container) return s;
    // One loop shows the children one by one, then hides them in the same order: three children at
    // a step of 0.5 s take 3 s. The children are listed at the call, so ones added later do not
    // blink.
    for (bool shown : {true, false}) {
        for (Transform* child : container->children()) {
            Ref<GameObject> go = child->gameObject();
            s.AppendCallback([go, shown] {
                if (go) go->SetActive(shown);
            });
            s.AppendInterval(step);
        }
    }
    s.SetLoops(-1);
    return s;
}

// A given `from` is applied when the shot is fired, not when the sequence is built, so one bullet
// can serve several shots in a row. `hit` must hold a function, as calling an empty one throws.
void AppendShot(Sequence& s, Transform* bullet, std::optional<Vector3> from, Transform* target, float flight,
                AudioSource* sound, std::function<void()> hit) {
    Ref<Transform> b = bullet;
    Ref<AudioSource> shot = sound;
    s.AppendCallback([b, from, shot] {
        if (b && from) b->SetPosition(*from);
        SetPictureOn(b.get(), true);
        LevelActor::CheckIfSoundOnAndPlay(shot.get());
    });
    // The even speed checked by the door-shot test comes from this linear ease.
    s.Append(agentbubba::MoveTo(bullet, target, flight).SetEase(Ease::Linear));
    s.AppendCallback([b, hit = std::move(hit)] {
        SetPictureOn(b.get(), false);
        hit();
    });
}

// Both fists take the same pose. Each Join runs beside the Append before it, so the blow is 0.15 s
// to pose1 and 0.15 s to pose2, 0.3 s in all.
void AppendBlow(Sequence& s, Transform* fist1, Transform* fist2, Transform* pose1, Transform* pose2) {
    s.Append(agentbubba::RotateTo(fist1, pose1, 0.15f));
    s.Join(agentbubba::RotateTo(fist2, pose1, 0.15f));
    s.Append(agentbubba::RotateTo(fist1, pose2, 0.15f));
    s.Join(agentbubba::RotateTo(fist2, pose2, 0.15f));
}

// Unlike AppendShot this fires at once, from wherever the projectile stands. `hit` runs after the
// 0.3 s flight, with the picture already off, and must not be empty.
void FireAt(Transform* projectile, Transform* target, AudioSource* sound, std::function<void()> hit) {
    LevelActor::CheckIfSoundOnAndPlay(sound);
    agentbubba::SetShown(projectile, true);
    Ref<Transform> p = projectile;
    agentbubba::MoveTo(projectile, target, 0.3f).OnComplete([p, hit = std::move(hit)] {
        SetPictureOn(p.get(), false);
        hit();
    });
}

void MoveOntoTarget(InteractableObjectsActorAbstract& actor, std::function<void()> arrived) {
    InteractibleObjectActor* object = actor.relatedInteractableActor.get();
    // Without a target there is no move, and `arrived` is not called.
    if (!object || !object->targetObject) return;
    Tweens::Move(actor.transform(), object->targetObject->transform()->position(), 0.2f).OnComplete(std::move(arrived));
}

Sequence Electrify(GameObject* head1, GameObject* head2, GameObject* head3) {
    Ref<GameObject> normal = head1;
    Ref<GameObject> shocked = head2;
    Ref<GameObject> burnt = head3;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([normal, shocked] {
        agentbubba::SetShown(normal.get(), false);
        agentbubba::SetShown(shocked.get(), true);
    });
    s.AppendInterval(1.0f);
    s.AppendCallback([shocked, burnt] {
        agentbubba::SetShown(burnt.get(), true);
        agentbubba::SetShown(shocked.get(), false);
    });
    return s;
}

// Walks from b towards a by x, but not past a: with b at 0 and a at 10 on one axis, x = 4 gives 4
// and x = 15 gives 10. Points that coincide return b, which avoids dividing by zero.
Vector3 FindPointAtXDistance(Vector3 a, Vector3 b, float x) {
    const Vector3 toA = a - b;
    const float length = toA.magnitude();
    if (length <= 1e-5f) return b;
    return b + toA * (std::min(x, length) / length);
}

void SetChildShown(Transform* t, int index, bool shown) {
    if (t && index >= 0 && index < t->childCount()) t->GetChild(index)->gameObject()->SetActive(shown);
}

void MoveUnder(Transform* t, Transform* parent) {
    if (t && parent) t->SetParent(parent, true);
}

GameObject* Nearest(const Transform* from, const std::vector<Ref<GameObject>>& objects) {
    if (!from) return nullptr;
    GameObject* best = nullptr;
    // Also the limit of the search: an object this far away or farther is not picked, and null
    // comes back if none is nearer. Of two at equal distance the earlier in the list wins.
    float bestDistance = 5555.0f;
    for (const Ref<GameObject>& go : objects) {
        if (!go) continue;
        const float d = Vector3::Distance(from->position(), go->transform()->position());
        if (d < bestDistance) {
            bestDistance = d;
            best = go.get();
        }
    }
    return best;
}

void SetInteractable(const InteractableObjectsActorAbstract* actor, bool interactable) {
    if (actor && actor->relatedInteractableActor) actor->relatedInteractableActor->interactable = interactable;
}

}  // namespace game::smithjoevwho

namespace stories::smithjoevwho {

engine::GameObject* TouchArea(engine::Transform* parent, const std::string& name, engine::Vector2 at,
                              engine::Vector2 size) {
    engine::GameObject* go = content::scene::Picture(parent, name, at, size, true);
    if (auto* image = go->GetComponent<engine::Image>()) {
        engine::Color clear = image->color();
        // Made invisible through its alpha, with the image component left enabled and the other
        // colour channels kept.
        clear.a = 0.0f;
        image->SetColor(clear);
    }
    return go;
}

// The cast is unchecked: go must not be null, and its transform must really be a RectTransform.
engine::RectTransform* RectOf(engine::GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

}  // namespace stories::smithjoevwho
