#include "stories/SmithJoe/SmithJoe7.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe7::Start() {
    smith->OnTriggerStay2d.AddListener(this, &SmithJoe7::OnSmithStay);
    ExtensionMethods::WaitAndDo(this, 8.0f, [this] { GuysCome(); });
}

void SmithJoe7::Update() {
    // A new press restarts an arm's angle at its rotation in 0..360, so an arm turned down a little
    // reads 350: judged as a half turn either way, an arm locks only in the pose, however many
    // goes it took.
    if (armR->enabled() && ExtensionMethods::ClampAngle_180(armR->angle()) >= 85.0f) {
        armR->SetEnabled(false);
        armR->transform()->SetEulerAngles({0.0f, 0.0f, 90.0f});
        AudioManager::PlaySnap();
    }
    if (armL->enabled() && ExtensionMethods::ClampAngle_180(armL->angle()) <= -20.0f) {
        armL->SetEnabled(false);
        armL->transform()->SetEulerAngles({0.0f, 0.0f, -25.0f});
        AudioManager::PlaySnap();
    }
}

void SmithJoe7::OnSmithStay(Collider2D& other) {
    if (other.name() != "trig" || armR->enabled() || armL->enabled()) return;
    if (!smith->gameObject()->activeSelf()) return;
    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(smith->gameObject(), smithSnapped.get());
    ExtensionMethods::Play(snapAudio, false);
}

void SmithJoe7::GuysCome() {
    ExtensionMethods::Play(guysComeAudio, false);
    for (std::size_t i = 0; i < badGuys.size() && i < badGuysTargets.size(); ++i) {
        Tween walk = Tweens::AnchorPos(badGuys[i].get(), badGuysTargets[i]->anchoredPosition(), 2.0f).SetEase(Ease::Linear);
        if (i != 0) continue;
        walk.OnComplete([this] {
            if (smith->gameObject()->activeSelf())
                Res(1.0f);
            else
                Win(nullptr, 1.5f);
        });
    }
}

}  // namespace game
