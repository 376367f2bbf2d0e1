/*
 * Plays the gate scene as a chain of one-second waits steered by stage: 0 is calm, 1 means the
 * first guard was just hit, 2 that the second was hit in time. OnGun moves stage forward, and
 * FollowUp reads it a second later to reset or lead on to Fight. Fight shows the brawl, then sends
 * the prisoners out.
 */
#include "stories/Prison/Prison17.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/PrisonKit.h"

namespace game {

void Prison17::Start() { gun->OnTriggerEnter2d.AddListener(this, &Prison17::OnGun); }

void Prison17::OnGun(Collider2D& other) {
    if (stage == 0 && other.name() == "cop1") {
        stage = 1;
        ExtensionMethods::ReplaceWith(copFaces[0].get(), copFaces[1].get());
        ExtensionMethods::Play(hitAudio, false);
        ExtensionMethods::Play(yellAudio, false);
        // The scene's own tweens of the first guard (his stagger) play again from their start.
        const TweenId id("cop1");
        // The scene keeps the stagger paused with auto-kill off, so it is still there to restart
        // on a later hit.
        TweenSystem::Current().ForEachActive([&id](engine::detail::TweenCore& t) {
            if (t.id == id) t.Restart(true);
        });
        Ref<Transform> hit = other.transform();
        ExtensionMethods::WaitAndDo(this, 1.0f, [this, hit] { FollowUp(hit.get()); });
    } else if (stage == 1 && other.name() == "cop2") {
        stage = 2;
        AudioManager::PlaySnap();
        ExtensionMethods::ReplaceWith(gun->gameObject(), gun2.get());
    }
}

void Prison17::FollowUp(Transform* hit) {
    if (stage == 2) {
        if (hit) hit->SetLocalScale({-1.0f, 1.0f, 1.0f});
        ExtensionMethods::ReplaceWith(copFaces[1].get(), copFaces[2].get());
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] { Fight(); });
        return;
    }
    // The second guard was not hit within the second, so the first must be hit again.
    stage = 0;
    if (hit) hit->SetLocalScale({1.0f, 1.0f, 1.0f});
    ExtensionMethods::ReplaceWith(copFaces[1].get(), copFaces[0].get());
}

void Prison17::Fight() {
    for (const Ref<GameObject>& cop : cops)
        if (cop) cop->SetActive(false);
    if (fight) fight->SetActive(true);
    ExtensionMethods::Play(fightAudio, false);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        prison::ShowAll(faces1, false);
        prison::ShowAll(faces2, true);
        for (size_t i = 0; i < guys.size(); ++i) {
            RectTransform* guy = guys[i].get();
            const Vector2 p0 = poses[0]->anchoredPosition(), p1 = poses[1]->anchoredPosition(),
                          p2 = poses[2]->anchoredPosition();
            Sequence walk = Tweens::NewSequence();
            walk.SetDelay(static_cast<float>(i) * 0.33f);
            // Dividing distance by speed keeps the pace even across legs: at 150, the 300 units
            // from (0, 150) to (0, 450) take 2 s.
            walk.Append(Tweens::AnchorPos(guy, p0, (guy->anchoredPosition() - p0).magnitude() / speed).SetEase(Ease::Linear))
                .Append(Tweens::AnchorPos(guy, p1, (p1 - p0).magnitude() / speed).SetEase(Ease::Linear))
                .AppendCallback([guy] { guy->SetAsFirstSibling(); })
                .Append(Tweens::AnchorPos(guy, p2, (p2 - p1).magnitude() / speed).SetEase(Ease::Linear));
            // Only the first walker reports the win, so it comes once, while those who started
            // later are still walking.
            if (i == 0) walk.OnComplete([this] { Win(nullptr, 1.5f); });
        }
    });
}

}  // namespace game
