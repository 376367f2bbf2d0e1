/*
 * Runs Smith towards the UFO, lets a touch shoot the nearest alien, and decides when he has won
 * the race. The target list is the shared state: shots pick from it, and each dying alien removes
 * itself through RemoveFromTheTargetList. The tween go holds first the slow run and later the
 * final dash, and only the dash reports to the UFO.
 */
#include "stories/AlienInvasion/AlienInvasion20_SmithActor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion20_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion20_UfoActor.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

using agentbubba::SetShown;

void AlienInvasion20_SmithActor::Start() {
    InteractableObjectsActorAbstract::Start();
    if (ufo) go = Tweens::Move(transform(), ufo->position(), goDuration).SetEase(Ease::Linear);
    LevelActor::CheckIfSoundOnAndPlay(meteorAmbientSound.get());
}

void AlienInvasion20_SmithActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Shoot();
}

void AlienInvasion20_SmithActor::Shoot() {
    LevelActor::CheckIfSoundOnAndPlay(gunShotSound.get());
    // Paused rather than killed, so the last callback can resume the same run. If this shot
    // empties the list, go already holds the final dash by then, and Play acts on that.
    go.Pause();
    ExtensionMethods::ReplaceWith(runSmith.get(), standSmith.get());
    AlienInvasion20_AlienActor* target = FindTheClosestAlienToShoot();
    if (!target) return;
    alienToShoot = target->transform();
    // The alien stands still from the moment of the touch; GotShot follows 0.3 s later, when the
    // hit sign goes.
    target->targetGo.Kill();
    PointToTarget(shootArm ? shootArm->gameObject()->rectTransform() : nullptr, target->alienRect.get());
    Ref<AlienInvasion20_AlienActor> shot = target;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { SetShown(hitSign.get(), true); });
    s.AppendInterval(0.3f);
    s.AppendCallback([this, shot] {
        SetShown(hitSign.get(), false);
        if (shot) shot->GotShot();
        alien::SetInteractable(this, false);
    });
    s.AppendInterval(0.3f);
    s.AppendCallback([this] {
        ExtensionMethods::ReplaceWith(standSmith.get(), runSmith.get());
        go.Play();
    });
    shootSequence = s;
}

// Searches the same list that RemoveFromTheTargetList shortens, so an alien already out of the
// race is not picked.
AlienInvasion20_AlienActor* AlienInvasion20_SmithActor::FindTheClosestAlienToShoot() {
    if (!relatedInteractableActor) return nullptr;
    GameObject* nearest = alien::NearestWithinReach(transform(), relatedInteractableActor->multipleTargetObjects);
    return nearest ? nearest->GetComponent<AlienInvasion20_AlienActor>() : nullptr;
}

void AlienInvasion20_SmithActor::PointToTarget(const RectTransform* pointer, const RectTransform* target) {
    if (!pointer || !target) return;
    Vector2 from = RectTransformUtility::WorldToScreenPoint(nullptr, pointer->position());
    Vector2 to = RectTransformUtility::WorldToScreenPoint(nullptr, target->position());
    float a = Mathf::Atan2Deg(to.y - from.y, to.x - from.x);
    // The offset makes a direction of 135 degrees, up and to the left, the unrotated pose. A
    // target 100 right and 100 up gives 45 - 135 = -90 degrees.
    pointer->gameObject()->transform()->SetEulerAngles({0, 0, a - 135.0f});
}

void AlienInvasion20_SmithActor::RemoveFromTheTargetList(GameObject* alien) {
    if (!relatedInteractableActor) return;
    auto& targets = relatedInteractableActor->multipleTargetObjects;
    auto it = std::find_if(targets.begin(), targets.end(), [&](const Ref<GameObject>& t) { return t.get() == alien; });
    // Only the alien that leaves the race now can be the last one out: a second death of the same
    // alien (burnt after the shot) must not send Smith off again.
    if (it == targets.end()) return;
    targets.erase(it);
    if (!targets.empty() || !ufo) return;
    // The old run must end first, or two tweens would move the same transform. The dash takes 1 s
    // from wherever Smith is.
    go.Kill();
    go = Tweens::Move(transform(), ufo->position(), 1.0f).OnComplete([this] { ReachedTheUfo(); });
}

void AlienInvasion20_SmithActor::ReachedTheUfo() {
    if (ufo)
        if (auto* u = ufo->gameObject()->GetComponent<AlienInvasion20_UfoActor>()) u->Reached("smith");
    SetShown(runSmith.get(), false);
}

void AlienInvasion20_SmithActor::StopSmith() { go.Kill(); }

}  // namespace game
