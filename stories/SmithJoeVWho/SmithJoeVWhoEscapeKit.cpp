/*
 * Supplies small helpers and the shared routine of a gunman at a door. Start records where the
 * bullet stands, Appear steps him in and then calls the subclass's ShootThem, from which
 * ShootInTurn can queue the shots as one sequence.
 */
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeKit.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game::vwho {

bool NameHas(const GameObject* go, const char* word) { return go && go->name().find(word) != std::string::npos; }

float Angle360(float degrees) {
    // fmod keeps the sign of its input, hence the correction below: -90 stays -90 and becomes 270,
    // while 725 gives 5 directly.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    return a;
}

Sequence Wobble(Transform* t, float degrees, float halfSwing) {
    Sequence s = Tweens::NewSequence();
    if (!t) return s;
    // Both turns are absolute and use the angle at the call, so loops do not drift: from z = 10
    // with degrees 5 it swings between 15 and 5.
    const Vector3 e = t->eulerAngles();
    s.Append(Tweens::Rotate(t, {e.x, e.y, e.z + degrees}, halfSwing));
    s.Append(Tweens::Rotate(t, {e.x, e.y, e.z - degrees}, halfSwing));
    s.SetLoops(-1);
    return s;
}

void DoorShooter::Start() {
    if (bullet) bulletStartPos = bullet->transform()->position();
}

bool DoorShooter::ShooterSet(std::size_t victims) const {
    if (!appearRef || !bullet || !levelActor || !shootSound || bulletTargets.size() < victims) return false;
    for (std::size_t i = 0; i < victims; ++i)
        if (!bulletTargets[i]) return false;
    return true;
}

void DoorShooter::Appear() {
    agentbubba::MoveTo(transform(), appearRef.get(), 0.4f).OnComplete([this] { ShootThem(); });
}

void DoorShooter::ShootInTurn(const std::vector<std::function<void()>>& hits, std::function<void()> then) {
    // With too few points nothing is queued at all, and `then` is not called either.
    if (bulletTargets.size() < hits.size()) return;
    Sequence s = Tweens::NewSequence();
    for (std::size_t i = 0; i < hits.size(); ++i) {
        // The gap lies between shots only: two hits take 0.2 + 0.5 + 0.2 = 0.9 s before `then`.
        if (i > 0) s.AppendInterval(0.5f);
        smithjoevwho::AppendShot(s, bullet ? bullet->transform() : nullptr, bulletStartPos, bulletTargets[i].get(), 0.2f,
                                 shootSound.get(), hits[i]);
    }
    s.AppendCallback(std::move(then));
    shootSequence = s;
}

}  // namespace game::vwho
