/*
 * Runs an alien straight to the UFO and handles every way the run can end: arriving, being shot,
 * burnt or swallowed by the hole. Each of the three deaths clears alive, kills the run tween and
 * takes the alien off Smith's target list. That last step matters to the whole race, because
 * emptying the list starts Smith's final dash.
 */
#include "stories/AlienInvasion/AlienInvasion20_AlienActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion20_HoleActor.h"
#include "stories/AlienInvasion/AlienInvasion20_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasion20_UfoActor.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;
using agentbubba::SetShown;

void AlienInvasion20_AlienActor::Start() {
    if (!ufo) return;
    targetGo = Tweens::Move(transform(), ufo->position(), ufoGoDuration).SetEase(Ease::Linear).OnComplete([this] {
        ReachedTheUfo();
    });
}

void AlienInvasion20_AlienActor::ReachedTheUfo() {
    if (ufo)
        if (auto* u = ufo->gameObject()->GetComponent<AlienInvasion20_UfoActor>()) u->Reached("alien");
    SetShown(alien.get(), false);
}

void AlienInvasion20_AlienActor::GotShot() {
    if (smithActor) smithActor->RemoveFromTheTargetList(gameObject());
    targetGo.Kill();
    // Out of the race: lying on the opened hole it must not die a second time.
    alive = false;
    RotateTo(transform(), gotShotRef.get(), 0.2f);
}

void AlienInvasion20_AlienActor::DieWithFire() {
    LevelActor::CheckIfSoundOnAndPlay(fireSound.get());
    alive = false;
    targetGo.Kill();
    SetShown(alien.get(), false);
    SetShown(ashes.get(), true);
    if (smithActor) smithActor->RemoveFromTheTargetList(gameObject());
}

void AlienInvasion20_AlienActor::Update() {
    // An alien crosses the closed crack unharmed, as the overlap counts only once the hole is
    // hammered. Testing alive keeps DieWithHole from starting again on later frames while the
    // rects still overlap.
    if (!alive || !holeActor || !holeActor->hammered) return;
    if (AreRectsOverlapping(holeRect.get(), alienRect.get())) DieWithHole();
}

void AlienInvasion20_AlienActor::DieWithHole() {
    alive = false;
    targetGo.Kill();
    if (smithActor) smithActor->RemoveFromTheTargetList(gameObject());
    Transform* picture = alien ? alien->transform() : nullptr;
    Ref<AlienInvasion20_HoleActor> hole = holeActor;
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(picture, hole ? hole->holePos.get() : nullptr, 1.0f));
    // The picture goes under the mask only after its 1 s move to the hole, and before the 0.5 s
    // drop. The fall sound therefore comes 1.5 s after the death.
    s.AppendCallback([this, hole] {
        if (alien && hole && hole->mask) alien->transform()->SetParent(hole->mask.get());
    });
    s.Append(MoveTo(picture, hole ? hole->fallPos.get() : nullptr, 0.5f));
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(fallHoleSound.get()); });
    holeDeathSequence = s;
}

void AlienInvasion20_AlienActor::StopAlien() { targetGo.Kill(); }

}  // namespace game
