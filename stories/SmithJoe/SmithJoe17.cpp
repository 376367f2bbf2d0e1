/*
 * Runs a creep-up level in which a button toggles Smith's walk, a coroutine turns the vampire's
 * head, and the per-frame update judges the two together. They meet through faceL, the face that
 * means he is looking. Moving while it shows loses; moving past maxY leads to the strike and the
 * win. Both endings set over, after which button presses and Update do nothing.
 */
#include "stories/SmithJoe/SmithJoe17.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoe17::Start() {
    barrel->OnTriggerEnter2d.AddListener(this, &SmithJoe17::OnBarrelEnter);
    btn->onPress.AddListener(this, &SmithJoe17::OnPressed);
    StartCoroutine(DO());
}

void SmithJoe17::OnBarrelEnter(Collider2D& other) {
    if (other.name() != "smith") return;
    ExtensionMethods::ReplaceWith(barrel->gameObject(), barrelSnapped->gameObject());
    AudioManager::PlaySnap();
    // The scene builds the button with raycastTarget off, so walking becomes possible only once
    // the barrel is on.
    if (auto* image = btn->GetComponent<Image>()) image->raycastTarget = true;
}

void SmithJoe17::OnPressed() {
    if (over) return;
    move = !move;
    if (move) {
        walkAS->Play();
        barrelSnapped->SetAnchoredPosition({0.0f, 60.0f});
    } else {
        walkAS->Stop();
        barrelSnapped->SetAnchoredPosition({0.0f, 20.0f});
    }
}

// A round lasts 5 s: faceM for 1 s, faceL for 2 s, faceR for 2 s. That leaves 3 s without faceL,
// or 450 units at speed 150, while Smith needs 520 to get from x -345 to 175, so one go is not
// enough.
Routine SmithJoe17::DO() {
    co_await WaitForSeconds{2.0f};
    while (!over) {
        ExtensionMethods::ReplaceWith(faceR.get(), faceM.get());
        ExtensionMethods::Play(headTurnAudio, false);
        co_await WaitForSeconds{1.0f};
        ExtensionMethods::ReplaceWith(faceM.get(), faceL.get());
        ExtensionMethods::Play(headTurnAudio, false);
        co_await WaitForSeconds{2.0f};
        ExtensionMethods::ReplaceWith(faceL.get(), faceR.get());
        ExtensionMethods::Play(headTurnAudio, false);
        co_await WaitForSeconds{2.0f};
    }
}

void SmithJoe17::Update() {
    if (over || !move) return;
    // Tested before the step, so a frame that shows faceL loses even if that step would have
    // passed maxY.
    if (level::Shown(faceL)) {
        walkAS->Stop();
        over = true;
        Res(1.0f);
        return;
    }
    Vector2 p = smith->anchoredPosition();
    p.x += speed * Time::deltaTime();
    smith->SetAnchoredPosition(p);
    // maxY is a limit on x.
    if (p.x > maxY) Strike();
}

void SmithJoe17::Strike() {
    walkAS->Stop();
    over = true;
    ExtensionMethods::ReplaceWith(smith->gameObject(), smith2.get());
    Tweens::LocalRotate(smith2Arm1.get(), {0.0f, 0.0f, 180.0f}, 0.5f).SetEase(Ease::InBack).OnComplete([this] {
        ExtensionMethods::Play(hitAudio, false);
        ExtensionMethods::Play(fallAudio, 0.25f);
        // The strike can land on any of the three turning faces, so all are hidden before faceD
        // appears.
        for (const Ref<GameObject>& face : {faceR, faceM, faceL}) level::Show(face, false);
        level::Show(faceD, true);
        Tweens::LocalRotate(vamp->transform(), {0.0f, 0.0f, -90.0f}, 1.5f).SetEase(Ease::InCirc).SetDelay(0.25f).OnComplete([this] {
            ExtensionMethods::ReplaceWith(face1.get(), face2.get());
            Win(nullptr, 1.5f);
        });
    });
}

}  // namespace game
