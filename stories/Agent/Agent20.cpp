/*
 * Keeps one bullet in flight and lets whatever it touches decide the level. Shoot sends it to the
 * right from bulletPos, and OnBullet sorts the hits by collider name: the body loses, Eddie wins,
 * the level's end fires again, and a crate turns the bullet round once count is 3. Each outcome
 * sets over, which stops later shots and hits. Update only plays the sounds for the agent's tilt.
 */
#include "stories/Agent/Agent20.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/CratePile.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/FitnessKit.h"

namespace game {

void Agent20::Start() {
    // Each crate stays on its hook until it is first taken; from then on it falls.
    crates::Wire(boxes, boxesDI, count);
    // Stays null without a bullet, and Shoot then returns at once; the hit listener is added only
    // when there is one.
    bulletRT = bullet ? bullet->gameObject()->rectTransform() : nullptr;
    if (bullet) bullet->OnTriggerEnter2d.AddListener(this, &Agent20::OnBullet);
    if (agentBody)
        if (auto* button = agentBody->GetComponent<ButtonExtended>())
            button->onRelease.AddListener([this] {
                // The item's stored angle and the transform's rotation are reset together so that
                // they agree; Update then reads 0 and sees him upright.
                agentBody->SetAngle(0.0f);
                agentBody->transform()->SetLocalRotation(Quaternion::identity());
            });
    ExtensionMethods::WaitAndDo(this, 2.0f, [this] { Shoot(); });
}

void Agent20::Shoot() {
    if (over || !bulletRT || !bulletPos) return;
    // The bullet may still be flying from the last shot or a bounce, and two tweens would fight
    // over its x.
    Tweens::Kill(bulletRT.get());
    bulletRT->SetRight({1.0f, 0.0f, 0.0f});
    bulletRT->SetPosition(bulletPos->position());
    // Speed based, so bulletSpeed is in units a second and not a duration: at 1000, a path of 5000
    // units would take 5 s.
    Tweens::AnchorPosX(bulletRT.get(), 5000.0f, bulletSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetId(bulletRT.get());
    ExtensionMethods::Play(bulletAudio, false);
}

void Agent20::Update() {
    if (!agentBody) return;
    const float angle = agentBody->angle();
    // The gap between the two limits keeps the sounds from chattering: tilting to -51 plays the
    // down sound, swinging back to -35 plays nothing, and only above -20 does the up sound follow.
    if (angle < -50.0f && isUp) {
        isUp = false;
        ExtensionMethods::Play(agentDownAudio, false);
    } else if (angle > -20.0f && !isUp) {
        isUp = true;
        ExtensionMethods::Play(agentUpAudio, false);
    }
}

void Agent20::OnBullet(Collider2D& other) {
    if (over) return;
    const std::string& name = other.name();
    if (name == "body") {
        Tweens::Kill(bulletRT.get());
        over = true;
        Res(0.0f);
    } else if (name == "levelEnd") {
        Shoot();
    } else if (name == "eddie") {
        EddieHit();
    } else if (name.find("box") != std::string::npos && count == 3) {
        // A part of the name is enough, so "box1" and "box2" would both match. With any other
        // count the bullet flies on.
        Bounce();
    }
}

void Agent20::EddieHit() {
    Tweens::Kill(bulletRT.get());
    for (const Ref<GameObject>& sad : agentsad) level::Show(sad, false);
    level::Show(agentHappy, true);
    ExtensionMethods::Play(dieAudio, false);
    if (eddie) {
        if (auto* image = eddie->GetComponent<Image>()) image->SetSprite(eddieDead);
        // Two yoyo loops of 0.5 s take him to 150 and back in 1 s, just as the 90 degree turn
        // ends.
        Tweens::AnchorPosY(eddie.get(), 150.0f, 0.5f).SetLoops(2, LoopType::Yoyo);
        Tweens::Rotate(eddie.get(), {0.0f, 0.0f, 90.0f}, 1.0f);
    }
    over = true;
    Win(nullptr, 2.5f);
    // Sent with the winning hit, before the tick shows.
    pack::StoryCompleted(Story::Agent);
}

void Agent20::Bounce() {
    ExtensionMethods::Play(bulletHitMetalAudio, false);
    Tweens::Kill(bulletRT.get());
    bulletRT->SetRight({-1.0f, 0.0f, 0.0f});
    Tweens::AnchorPosX(bulletRT.get(), -5000.0f, bulletSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetId(bulletRT.get());
}

}  // namespace game
