/*
 * A drop sends the hammer to the nearest pipe, where it swings and then breaks it. reachedPipe
 * carries the choice from BreakThePipe to EndPipeProcess, which runs as the last step of the
 * swing. A pipe whose strike point is still among the targets also gives up its zorbel.
 */
#include "stories/BubbaNeedsFriends/Nf5HammerActor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF5ZorbelActor.h"

namespace game {

void Nf5HammerActor::Start() {
    InteractableObjectsActorAbstract::Start();
    // Taken once at the start, so every swing ends at the same angle whatever the earlier ones
    // did.
    eulerAtBeginning = transform()->eulerAngles();
}

void Nf5HammerActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    BreakThePipe();
}

void Nf5HammerActor::BreakThePipe() {
    std::vector<Ref<GameObject>> pipeObjects;
    // A missing pipe goes into the list as a null entry.
    for (const Ref<Transform>& pipe : pipes) pipeObjects.emplace_back(pipe ? pipe->gameObject() : nullptr);
    GameObject* nearest = nf::NearestByPosition(transform(), pipeObjects);
    reachedPipe = nearest ? nearest->transform() : nullptr;
    Sequence swing = Tweens::NewSequence();
    // The steps take 0.2 + 0.7 + 0.1 + 0.1 = 1.1 s before the pipe breaks.
    swing.Append(agentbubba::MoveTo(transform(), nf::ChildAt(reachedPipe.get(), 1), 0.2f));
    swing.Append(agentbubba::RotateTo(transform(), swingRef1.get(), 0.7f));
    swing.Append(agentbubba::RotateTo(transform(), swingRef2.get(), 0.1f));
    swing.Append(Tweens::Rotate(transform(), eulerAtBeginning, 0.1f));
    swing.AppendCallback([this] { EndPipeProcess(); });
}

// A pipe's child 0 is its broken part, child 1 its strike point.
void Nf5HammerActor::EndPipeProcess() {
    agentbubba::SetShown(nf::ChildAt(reachedPipe.get(), 0), true);
    InteractibleObjectActor* object = relatedInteractableActor.get();
    if (!object) return;
    Transform* point = nf::ChildAt(reachedPipe.get(), 1);
    auto& targets = object->multipleTargetObjects;
    // Once its strike point is forgotten, a pipe hit again shows its broken part but frees no
    // second zorbel.
    const bool listed = point && std::any_of(targets.begin(), targets.end(), [&](const Ref<GameObject>& t) {
                            return t.get() == point->gameObject();
                        });
    if (listed) {
        nf::ForgetTarget(object, point->gameObject());
        FindTheZorbel();
    }
    // targets refers to the object's own list, so it reflects the strike point just forgotten.
    // When none are left, input is not turned back on here.
    if (!targets.empty()) object->interactable = true;
}

void Nf5HammerActor::FindTheZorbel() {
    // The hammer still stands at the strike point, so the nearest zorbel is the one closest to the
    // broken pipe.
    GameObject* zorbel = nf::NearestByPosition(transform(), pipeZorbels);
    if (auto* actor = zorbel ? zorbel->GetComponent<NF5ZorbelActor>() : nullptr) actor->RevealAndFall();
}

}  // namespace game
