/*
 * Gives the levels their common helpers, in two groups: one works on live objects for the actors,
 * the other builds pieces of a scene. Nothing is stored here between calls; what a helper changes
 * lives in the objects passed in. The looping animations are returned to the caller with endless
 * repeats, so whoever asks for one must keep it to be able to stop it. Some builders and
 * animations rely on each other's layout, above all the rat, whose body and tail are found by
 * child order and not by name.
 */
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "content/LevelSceneKit.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/InteractibleObjectActor.h"

namespace game::nf {

// Measures from the middle of the rectangle, which differs from the transform's position when the
// pivot is off centre: a 100 by 200 rectangle with its pivot at the top middle has its centre at
// local {0, -100}. Without a rectangle the position is used, and null gives the origin.
Vector3 RectCentre(const Transform* t) {
    const RectTransform* rect = t ? t->gameObject()->rectTransform() : nullptr;
    if (!rect) return t ? t->position() : Vector3{};
    const Vector2 c = rect->rect().center();
    return rect->TransformPoint({c.x, c.y, 0.0f});
}

Vector3 WorldPosition(const Transform* t) { return t->position(); }

// The limit is exclusive and ties keep the earlier entry: with farthest 100 and distances 120, 80
// and 80, the second object wins. Empty references are skipped, and null comes back when nothing
// is near enough. Both ends are measured with the same function, which is never handed null.
GameObject* NearestOf(const Transform* from, const std::vector<Ref<GameObject>>& objects, float farthest,
                      Vector3 (*where)(const Transform*)) {
    if (!from) return nullptr;
    GameObject* best = nullptr;
    float bestDistance = farthest;
    const Vector3 at = where(from);
    for (const Ref<GameObject>& go : objects) {
        if (!go) continue;
        const float d = Vector3::Distance(where(go->transform()), at);
        if (d < bestDistance) {
            bestDistance = d;
            best = go.get();
        }
    }
    return best;
}

GameObject* NearestByPosition(const Transform* from, const std::vector<Ref<GameObject>>& objects) {
    return NearestOf(from, objects, 5555.0f, WorldPosition);
}

// Hiding comes first, so passing the same object twice leaves it shown.
void Swap(GameObject* hide, GameObject* show) {
    agentbubba::SetShown(hide, false);
    agentbubba::SetShown(show, true);
}

void SetInteractable(InteractibleObjectActor* object, bool interactable) {
    if (object) object->interactable = interactable;
}

void SetInteractable(const InteractableObjectsActorAbstract* actor, bool interactable) {
    if (actor) SetInteractable(actor->relatedInteractableActor.get(), interactable);
}

// The single target is cleared whatever it was, while the target list is asked to drop just the
// given object.
void ForgetTarget(InteractibleObjectActor* object, const GameObject* target) {
    if (!object) return;
    object->targetObject = nullptr;
    agentbubba::RemoveTarget(object, target);
}

// The left bound is applied last and wins if the bounds cross: right -5 and left 0 give 0 for
// every x.
float ClampSlide(float x, float right, float left) { return std::max(std::min(x, right), left); }

// A positive slide moves the object left: from x 100, a slide of 20 at coefficient 0.5 leads to
// 90. The right bound is the target's current world x, so without a target nothing moves.
void SlideAlong(Transform* moved, const InteractableObjectsActorAbstract& actor, Vector2 slide, float coefficient,
                float leftEnd) {
    const InteractibleObjectActor* object = actor.relatedInteractableActor.get();
    if (!moved || !object || !object->targetObject) return;
    Vector3 p = moved->position();
    p.x = ClampSlide(p.x - slide.x * coefficient, object->targetObject->transform()->position().x, leftEnd);
    moved->SetPosition(p);
}

// Expects the body as the rat's first child and the tail as the body's first child. If either or a
// reference is missing, there is no animation and no pose is touched.
std::optional<Sequence> RatRunLoop(Transform* rat, Transform* bodyRef1, Transform* bodyRef2, Transform* tailRef1,
                                   Transform* tailRef2) {
    Transform* body = rat && rat->childCount() > 0 ? rat->GetChild(0) : nullptr;
    Transform* tail = body && body->childCount() > 0 ? body->GetChild(0) : nullptr;
    if (!body || !tail || !bodyRef1 || !bodyRef2 || !tailRef1 || !tailRef2) return std::nullopt;
    // The loop ends on these same rotations, so starting from them avoids a jump when it repeats.
    // Six steps of 0.07 s make a round of 0.42 s.
    body->SetRotation(bodyRef1->rotation());
    tail->SetRotation(tailRef1->rotation());
    Sequence run = Tweens::NewSequence();
    run.Append(Tweens::ScaleX(body, 0.9f, 0.07f));
    run.Append(agentbubba::RotateTo(body, bodyRef2, 0.07f));
    run.Append(agentbubba::RotateTo(tail, tailRef2, 0.07f));
    run.Append(Tweens::ScaleX(body, 1.0f, 0.07f));
    run.Append(agentbubba::RotateTo(body, bodyRef1, 0.07f));
    run.Append(agentbubba::RotateTo(tail, tailRef1, 0.07f));
    run.SetLoops(-1);
    return run;
}

// The scale is read once, so the size is kept and just its sign flips: 0.8 becomes -0.8 at once,
// then 0.8 again a second later. Null gives an empty sequence that does not loop.
Sequence FaceAboutLoop(Transform* t) {
    Sequence dance = Tweens::NewSequence();
    if (!t) return dance;
    const float x = t->localScale().x;
    dance.Append(Tweens::ScaleX(t, -x, 0.0f)).AppendInterval(1.0f);
    dance.Append(Tweens::ScaleX(t, x, 0.0f)).AppendInterval(1.0f);
    dance.SetLoops(-1);
    return dance;
}

std::vector<Ref<GameObject>> ChildrenOf(const Transform* parent) {
    std::vector<Ref<GameObject>> children;
    if (parent)
        for (Transform* child : parent->children()) children.emplace_back(child->gameObject());
    return children;
}

// Objects appear one by one and then vanish in the same order. Three objects at step 0.1 show at
// 0, 0.1 and 0.2 s, hide at 0.3, 0.4 and 0.5 s, and the whole takes 0.6 s.
void AppendShowThenHide(Sequence& s, const std::vector<Ref<GameObject>>& objects, float step) {
    for (bool shown : {true, false})
        for (const Ref<GameObject>& object : objects) {
            // The reference is captured by value because the callback runs later, when the
            // caller's list may be gone.
            s.AppendCallback([object, shown] { agentbubba::SetShown(object.get(), shown); });
            s.AppendInterval(step);
        }
}

// One part rests while the other turns, so a full round lasts four steps.
Sequence AlternateSwings(Transform* first, Transform* firstOut, Transform* firstBack, Transform* second,
                         Transform* secondOut, Transform* secondBack, float step) {
    Sequence swing = Tweens::NewSequence();
    swing.Append(agentbubba::RotateTo(first, firstOut, step));
    swing.Append(agentbubba::RotateTo(second, secondOut, step));
    swing.Append(agentbubba::RotateTo(first, firstBack, step));
    swing.Append(agentbubba::RotateTo(second, secondBack, step));
    swing.SetLoops(-1);
    return swing;
}

// With a part missing it still takes the full duration, so later steps of a sequence keep their
// timing. The angles are local, each relative to its own parent.
Tween LocalTurnTo(Transform* t, const Transform* reference, float duration) {
    if (!t || !reference) return Tweens::DelayedCall(duration, [] {});
    return Tweens::LocalRotate(t, reference->localEulerAngles(), duration);
}

Transform* ChildAt(const Transform* parent, int index) {
    return parent && parent->childCount() > index ? parent->GetChild(index) : nullptr;
}

// Matches world position and rotation; parent and scale stay as they are.
void PlaceAt(Transform* t, const Transform* reference) {
    if (!t || !reference) return;
    t->SetPosition(reference->position());
    t->SetRotation(reference->rotation());
}

}  // namespace game::nf

namespace stories::nf {

// The pivot at the middle of the top edge makes the limb swing from its upper end when rotated.
engine::GameObject* Limb(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* go = content::scene::Picture(parent, name, at, size, false);
    go->rectTransform()->SetPivot({0.5f, 1.0f});
    return go;
}

// The nesting is what RatRunLoop looks up by index, so nothing may be put ahead of the body or the
// tail. The tail turns about its right edge.
engine::GameObject* Rat(engine::Transform* parent, engine::Vector2 at) {
    engine::GameObject* rat = content::scene::Group(parent, "RatRun", at, {120, 60});
    engine::GameObject* body = content::scene::Picture(rat->transform(), "RatBody", {}, {120, 60}, false);
    content::scene::Picture(body->transform(), "RatTail", {-75, 0}, {60, 16}, false)
        ->rectTransform()
        ->SetPivot({1.0f, 0.5f});
    return rat;
}

// Drops are numbered from 1 and start hidden on the same spot, so a caller has to show and spread
// them.
engine::Transform* Drops(engine::Transform* parent, const std::string& name, engine::Vector2 at, int count,
                         engine::Vector2 size) {
    engine::Transform* drops = content::scene::Group(parent, name, at)->transform();
    for (int i = 1; i <= count; ++i)
        agentbubba::Hidden(content::scene::Picture(drops, name + "Drop" + std::to_string(i), {}, size, false));
    return drops;
}

engine::GameObject* HitArea(engine::Transform* parent, const std::string& name, engine::Vector2 at,
                            engine::Vector2 size) {
    engine::GameObject* go = content::scene::Picture(parent, name, at, size);
    // Clearing the alpha makes the area invisible while its object and image stay active, unlike
    // hiding it.
    if (auto* image = go->GetComponent<engine::Image>()) {
        engine::Color clear = image->color();
        clear.a = 0.0f;
        image->SetColor(clear);
    }
    return go;
}

}  // namespace stories::nf
