/*
 * Wins the level when the father has fallen and the head is out of the fence, in either order. The
 * shake and the head's exit from its trigger each set a flag and then check the other's, so the
 * later event calls the win. The flag over keeps that call from being made twice.
 */
#include "stories/Family/Family17.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Family17::Start() {
    if (auto* detector = GetComponent<ShakeDetector>()) detector->onShake.AddListener(this, &Family17::OnShake);
    if (head) {
        head->OnTriggerEnter2d.AddListener(this, &Family17::OnHeadIn);
        head->OnTriggerExit2d.AddListener(this, &Family17::OnHeadOut);
    }
}

void Family17::OnShake() {
    if (!content) return;
    const float x = content->anchoredPosition().x;
    // Both ends count: with -1000 and -700, x = -700 passes, while -699 returns and leaves the
    // detector on for another shake.
    if (x < contentPosNeededToFall.x || x > contentPosNeededToFall.y) return;
    if (auto* detector = GetComponent<ShakeDetector>()) detector->SetEnabled(false);
    if (panel1 && panel2) ExtensionMethods::ReplaceWith(panel1.get(), panel2.get());
    ExtensionMethods::Play(roofAudio, false);
    ExtensionMethods::Play(fallAudio, false);
    // The flag turns true a second late, so a head freed during that second wins from here, not
    // from OnHeadOut.
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        isDadFallen = true;
        if (!over && isHeadOff) {
            over = true;
            level::Win(transform(), 1.0f);
        }
    });
}

void Family17::OnHeadIn(Collider2D& other) {
    if (other.name() == "headTrig") isHeadOff = false;
}

void Family17::OnHeadOut(Collider2D& other) {
    if (other.name() != "headTrig") return;
    ExtensionMethods::Play(boyAudio, false);
    isHeadOff = true;
    if (!over && isDadFallen) {
        over = true;
        level::Win(transform(), 1.0f);
    }
}

}  // namespace game
