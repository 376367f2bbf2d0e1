/*
 * Runs the lab break-out as one coroutine with fixed waits: slide-in at 0 s, lever at 2.0 s, burst
 * at 2.2 s, creature at 2.7 s and the step aside at 3.7 s.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbelKit.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/LevelBase.h"

namespace game::bigzorbel {

// `lab` comes by value, so the coroutine keeps its own copy across the waits; `creatureSound`
// stays a pointer, and its clip must live until it is played at 2.7 s.
base::Task<> BreakTheLab(LevelBase& level, LabBreak lab, std::function<void()> then) {
    Tweens::Move(lab.joe->transform(), lab.joePos->transform()->position(), 1.0f);
    Tweens::Move(lab.smith->transform(), lab.smithPos->transform()->position(), 1.0f);
    ExtensionMethods::Play(lab.slideIn, 0.5f);
    co_await base::Delay(2000, level.lifeToken());
    lab.handle->transform()->SetLocalScale({1.0f, -1.0f, 1.0f});
    lab.bigzorbelArm->transform()->SetRotation(Quaternion::identity());
    co_await base::Delay(200, level.lifeToken());
    if (lab.lab) lab.lab->Stop();
    ExtensionMethods::ReplaceWith(lab.tube.get(), lab.tubeBroken.get());
    ExtensionMethods::Play(lab.burst, false);
    co_await base::Delay(500, level.lifeToken());
    lab.creature->SetActive(true);
    if (lab.creatureSound) ExtensionMethods::Play(*lab.creatureSound, false);
    co_await base::Delay(1000, level.lifeToken());
    Transform* big = lab.bigzorbel->transform();
    Tweens::Move(big, big->position() + Vector3{500.0f, 0.0f, 0.0f}, 1.0f);
    if (then) then();
}

}  // namespace game::bigzorbel
