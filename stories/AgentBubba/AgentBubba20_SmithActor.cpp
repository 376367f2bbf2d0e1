/*
 * Handles Smith's shot, his fall and his return at the end. A tap runs Shoot, whose bullet calls
 * GetShot on the big Zorbel; the Zorbel's punch then calls Fall, and its defeat calls Happy.
 */
#include "stories/AgentBubba/AgentBubba20_SmithActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubba20_BigZorbelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::SetShown;

bool AgentBubba20_SmithActor::ReferencesSet() const {
    return agentbubba::AllSet(relatedLvlActor, smith1, smith2, smithVisuals, smithHappy, smithDisplayRef, fallRef, bullet,
                              bulletRef1, bulletRef2, fire, hitEffect, bigZorbelActor, gunShoot);
}

void AgentBubba20_SmithActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Shoot();
}

void AgentBubba20_SmithActor::Shoot() {
    SetShown(bullet.get(), true);
    ExtensionMethods::ReplaceWith(smith1.get(), smith2.get());
    // The flash lasts until 0.1 s and the bullet hits at 0.2 s. It rests there until the hit flash
    // is gone at 0.3 s, turns almost at once and flies off until about 0.5 s.
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(gunShoot.get());
        SetShown(fire.get(), true);
    });
    s.AppendInterval(0.1f).AppendCallback([this] { SetShown(fire.get(), false); });
    s.Append(agentbubba::MoveTo(bullet.get(), bulletRef1.get(), 0.1f).SetEase(Ease::Linear));
    s.AppendCallback([this] {
        if (bigZorbelActor) bigZorbelActor->GetShot();
        SetShown(hitEffect.get(), true);
    });
    s.AppendInterval(0.1f).AppendCallback([this] { SetShown(hitEffect.get(), false); });
    s.Append(agentbubba::RotateTo(bullet.get(), bulletRef2.get(), 0.01f).SetEase(Ease::Linear));
    s.Append(agentbubba::MoveTo(bullet.get(), bulletRef2.get(), 0.2f).SetEase(Ease::Linear));
}

void AgentBubba20_SmithActor::Fall() {
    if (!fallRef) return;
    // Reparenting with the world pose kept avoids a jump. Moving and turning to local zero then
    // brings Smith exactly onto the reference, lying at 90 degrees.
    transform()->SetParent(fallRef.get(), true);
    Tweens::LocalMove(transform(), Vector3::zero(), 0.6f);
    Tweens::LocalRotate(transform(), Vector3::zero(), 0.6f);
}

void AgentBubba20_SmithActor::Happy() { ReAppear(); }

void AgentBubba20_SmithActor::ReAppear() {
    // Hides only the picture group, since Smith's own object may still be falling, and shows the
    // separate upright picture, which then slides down to its final place.
    if (smithVisuals && smithHappy) ExtensionMethods::ReplaceWith(smithVisuals.get(), smithHappy->gameObject());
    agentbubba::MoveTo(smithHappy.get(), smithDisplayRef.get(), 0.2f);
}

}  // namespace game
