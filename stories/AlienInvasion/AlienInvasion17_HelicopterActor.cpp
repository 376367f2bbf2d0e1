/*
 * Loops a burst, 0.3 s on and 0.2 s off, and tests its rectangle against Smith's UFO while it is
 * on. The sequence flips bulletON, Update reads it, and the first overlap goes to DoDamage, which
 * ends the loop for good and tells the UFO it is damaged.
 */
#include "stories/AlienInvasion/AlienInvasion17_HelicopterActor.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion17_SmithsUfoActor.h"

namespace game {

using agentbubba::SetShown;

void AlienInvasion17_HelicopterActor::Start() {
    InteractableObjectsActorAbstract::Start();
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        bulletON = true;
        SetShown(bullet.get(), true);
    });
    s.AppendInterval(0.3f);
    s.AppendCallback([this] {
        bulletON = false;
        SetShown(bullet.get(), false);
    });
    s.AppendInterval(0.2f);
    s.SetLoops(-1);
    bulletSequence = s;
}

void AlienInvasion17_HelicopterActor::Update() {
    if (damageDone || !bulletON) return;
    if (AreRectsOverlapping(bulletRect.get(), ufoRect.get())) DoDamage();
}

void AlienInvasion17_HelicopterActor::DoDamage() {
    damageDone = true;
    bulletSequence.Kill();
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { SetShown(bulletHit.get(), true); });
    s.AppendInterval(0.4f);
    s.AppendCallback([this] { SetShown(bulletHit.get(), false); });
    hitSignSequence = s;
    // The killed loop no longer reaches its own hiding callback, so the burst is hidden here.
    SetShown(bullet.get(), false);
    if (smithsUfoActor) smithsUfoActor->GetDamage();
}

}  // namespace game
