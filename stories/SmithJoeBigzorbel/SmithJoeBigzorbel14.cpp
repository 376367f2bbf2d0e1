/*
 * Runs a level in which two small robots must each be pushed back twice before the single shot at
 * the big one. OnRobot counts the sword's blows in moveCnt, and OnSmith reads those counts when
 * the bullet lands to choose between Win and Res. Both are coroutines whose waits keep step with
 * their tweens.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel14.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

namespace {
void ShakeForEver(Transform* t, float duration) {
    // A loop count of -1 repeats without end, so the shake lasts until the tween is killed.
    if (t) Tweens::ShakePosition(t, duration, 2.0f).SetLoops(-1, LoopType::Yoyo);
}
}  // namespace

void SmithJoeBigzorbel14::Start() {
    ExtensionMethods::Play(robotIntro, false);
    if (robot3) ShakeForEver(robot3->transform(), 0.3f);
    const float shakes[] = {0.4f, 0.35f};
    for (int i = 0; i < 2 && i < static_cast<int>(robot12.size()); ++i) {
        if (!robot12[i]) continue;
        ShakeForEver(robot12[i]->transform(), shakes[i]);
        robot12[i]->OnTriggerEnter2d.AddListener(
            [this, i](Collider2D& other) { base::Forget(OnRobot(i, other), "SmithJoeBigzorbel14 robot"); });
    }
    moveCnt = {0, 0};
    if (smith) smith->onPress.AddListener([this] { base::Forget(OnSmith(), "SmithJoeBigzorbel14 shot"); });
}

base::Task<> SmithJoeBigzorbel14::OnRobot(int robot, Collider2D& other) {
    // The limit also keeps the index into the two steps of pos1 or pos2 in range.
    if (moveCnt[robot] >= 2 || other.name() != "sword") co_return;
    TriggerEmitter* emitter = robot12[robot].get();
    Transform* body = emitter->transform();
    // A running shake would go on setting the position and disturb the move below.
    Tweens::Kill(body);  // its shake
    // Off for the whole run of about a second, so one swing cannot count as several blows.
    emitter->SetEnabled(false);
    Transform* arm = joeArm->transform();
    Tweens::Rotate(arm, {0.0f, 0.0f, 50.0f}, 0.3f);
    co_await base::Delay(300, lifeToken());
    Tweens::Rotate(arm, {0.0f, 0.0f, 0.0f}, 0.2f);
    ExtensionMethods::Play(sword, false);
    co_await base::Delay(200, lifeToken());
    const int n = ++moveCnt[robot];
    ExtensionMethods::Play(robotMove, false);
    const auto& steps = robot == 0 ? pos1 : pos2;
    // The count is raised first, hence n - 1: the first blow on robot 0 goes to pos1[0], the
    // second to pos1[1].
    Tweens::Move(body, steps[n - 1]->transform()->position(), 0.5f);
    co_await base::Delay(500, lifeToken());
    emitter->SetEnabled(true);
}

base::Task<> SmithJoeBigzorbel14::OnSmith() {
    if (over) co_return;
    // Set before the first wait, so a second tap during the bullet's flight does nothing.
    over = true;
    // One shot only.
    bullet->SetActive(true);
    ExtensionMethods::Play(kursunCikis, false);
    Tweens::Move(bullet->transform(), robot3->transform()->position(), 1.0f);
    co_await base::Delay(1000, lifeToken());
    ExtensionMethods::ReplaceWith(bullet.get(), explosion.get());
    Tweens::Rotate(robot3->transform(), {0.0f, 0.0f, -80.0f}, 0.5f);
    ExtensionMethods::Play(crash, false);
    // Counts of 2 and 1 are not enough: the big robot still tips over, but the level goes to Res.
    if (moveCnt[0] >= 2 && moveCnt[1] >= 2) {
        for (const auto& r : robot12) Tweens::Rotate(r->transform(), {0.0f, 0.0f, -80.0f}, 0.5f);
        Win(transform(), 1.5f);
    } else {
        Res(0.0f);
    }
}

}  // namespace game
