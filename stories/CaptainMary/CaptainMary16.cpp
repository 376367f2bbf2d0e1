/*
 * Walks a group of figures to the right and reacts to what each one touches. Start binds every
 * figure's index into its trigger callbacks, so OnEnter and OnExit set the flags of that figure,
 * and Update moves those neither held nor finished. The name of the touched collider picks the
 * outcome: hold, lose, spring a trap or arrive. Once `over` is set, nobody walks.
 */
#include "stories/CaptainMary/CaptainMary16.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/CaptainMary/CaptainMaryLooks.h"

namespace game {

void CaptainMary16::Start() {
    // The index also addresses isTouching and finished, which start with three entries: more than
    // three guys would run past them, and with fewer the test for all finished could not pass.
    for (int i = 0; i < static_cast<int>(guys.size()); ++i) {
        auto* emitter = guys[i]->GetComponent<TriggerEmitter>();
        emitter->OnTriggerEnter2d.AddListener([this, i](Collider2D& other) { OnEnter(i, other); });
        emitter->OnTriggerExit2d.AddListener([this, i](Collider2D& other) { OnExit(i, other); });
    }
}

void CaptainMary16::Update() {
    if (over) return;
    for (int i = 0; i < static_cast<int>(guys.size()); ++i) {
        if (isTouching[i] || finished[i] || !guys[i]) continue;
        guys[i]->SetAnchoredPosition(guys[i]->anchoredPosition() + Vector2{Time::deltaTime() * speed, 0.0f});
    }
}

void CaptainMary16::OnExit(int i, Collider2D& other) {
    if (other.name().find("stone") != std::string::npos) isTouching[i] = false;
}

void CaptainMary16::OnEnter(int i, Collider2D& other) {
    const std::string& name = other.name();
    if (name.find("stone") != std::string::npos) {
        isTouching[i] = true;
    } else if (name == "spider1") {
        over = true;
        Res(0.5f);
    } else if (name.find("finish") != std::string::npos) {
        guys[i]->GetComponent<TriggerEmitter>()->SetEnabled(false);
        // Keeps Update from moving the hidden figure and counts it towards the win, which needs
        // every entry to be true.
        finished[i] = true;
        guys[i]->gameObject()->SetActive(false);
        ExtensionMethods::Play(blipAudio, false);
        for (bool done : finished)
            if (!done) return;
        over = true;
        Win(nullptr, 1.5f);
    } else if (name == "trig1") {
        DropRockOnSpider();
    } else if (name == "trig2") {
        ExtensionMethods::ReplaceWith(crack.get(), broken.get());
        ExtensionMethods::Play(rocksFallAudio, false);
        for (const Ref<RectTransform>& rock : rocks) {
            // The scene creates the rocks inactive at y 650. They drop to `bottom` in one second,
            // slowly at first, and lose the level only if they touch a figure.
            rock->gameObject()->SetActive(true);
            Tweens::AnchorPosY(rock.get(), bottom, 1.0f).SetEase(Ease::InQuad);
        }
    } else if (name.find("rock") != std::string::npos) {
        ExtensionMethods::Play(guyFallAudio, false);
        // It is guy2 that topples, whatever i is; the scene sets it to the first figure in the
        // row.
        mary::Topple(guy2.get());
        over = true;
        Res(1.5f);
    }
}

void CaptainMary16::DropRockOnSpider() {
    Tweens::AnchorPos(fallingRock.get(), fallingRockTarget->anchoredPosition(), 1.0f).SetEase(Ease::Linear);
    ExtensionMethods::Play(spiderFallAudio, false);
    // The spider goes half a second after the trigger, when a figure walking at 100 units a second
    // has covered 50 more. Hiding spider1 removes the collider that loses the level. The remains
    // and the boulder start fading at 1.5 seconds and are clear at 2.5.
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
        ExtensionMethods::Play(batAudio, 0.4f);
        spider1->SetActive(false);
        for (const Ref<Image>& part : spider2) part->SetEnabled(true);
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
            const Color clear{1.0f, 1.0f, 1.0f, 0.0f};
            for (const Ref<Image>& part : spider2) Tweens::ColorTo(part.get(), clear, 1.0f);
            Tweens::ColorTo(fallingRock->GetComponent<Image>(), clear, 1.0f);
        });
    });
}

}  // namespace game
