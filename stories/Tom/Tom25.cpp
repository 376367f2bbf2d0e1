/*
 * Decides a fight by two arm scales and by whether the first helmet is shown. Update grows the
 * arms while the pump button is pressed, and the listeners set in Start swap the open turtle for
 * the closed one and that one for the helmets. OnFight then asks IsStrong twice, once to choose
 * the picture and once to settle the result. A loss leads to Res, which puts back the scales and
 * the position that Start recorded.
 */
#include "stories/Tom/Tom25.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Tom/TomKit.h"

namespace game {

// The step is a share of the whole range, so both arms fill in the same time: a frame of 0.02 s
// adds 0.003 on the way from 1.0 to 1.15, and 0.005 on the way to 1.25. The clamp lands exactly on
// max, which the >= in IsStrong can then meet.
void Tom25::Pump(Transform* arm, float start, float max) {
    if (!arm) return;
    float grown = Mathf::Clamp(arm->localScale().x + (max - start) * Time::deltaTime(), 0.0f, max);
    arm->SetLocalScale(Vector3(grown, grown, grown));
}

void Tom25::Start() {
    AS = GetComponent<AudioSource>();
    if (turtleOpen)
        turtleOpen->onPress.AddListener([this] {
            ExtensionMethods::Play(turtleAudio, false);
            if (turtleClosed) ExtensionMethods::ReplaceWith(turtleOpen->gameObject(), turtleClosed->gameObject());
        });
    if (armTop) armTopStartScale = armTop->localScale().x;
    if (armBot) armBotStartScale = armBot->localScale().x;
    if (turtleClosed) {
        turtleClosed->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.name() != "gorilla") return;
            AudioManager::PlaySnap();
            turtleClosed->gameObject()->SetActive(false);
            for (const Ref<GameObject>& helmet : helmets) level::Show(helmet, true);
        });
        RectTransform* rt = turtleClosed->gameObject()->rectTransform();
        startPos.emplace_back(rt, rt->anchoredPosition());
    }
    if (buttonFight) buttonFight->onClick.AddListener(this, &Tom25::OnFight);
}

void Tom25::Update() {
    if (armBtn && armBtn->isPressing()) {
        // Update comes here on every frame of the press, so the check keeps Play to one call per
        // run of the clip.
        if (AS && !AS->isPlaying()) AS->Play();
        Pump(armTop.get(), armTopStartScale, armTopMaxScale);
        Pump(armBot.get(), armBotStartScale, armBotMaxScale);
    } else if (AS && AS->isPlaying()) {
        AS->Stop();
    }
}

// Reads the live scene and not a saved result, so the answer can change during a fight. An empty
// helmet list or an unset arm counts as weak.
bool Tom25::IsStrong() const {
    return !helmets.empty() && level::Shown(helmets[0]) && armTop && armTop->localScale().x >= armTopMaxScale && armBot &&
           armBot->localScale().x >= armBotMaxScale;
}

void Tom25::OnFight() {
    if (turtleClosed)
        if (auto* drag = turtleClosed->GetComponent<DraggableItem>()) drag->Disable();
    buttonFight->SetInteractable(false);
    ExtensionMethods::Play(fightAudio, false);
    Tween cloud;
    // Two Yoyo loops of 1 s take the cloud to 1.5 and back, so it completes at about 2 s, after
    // the picture has been chosen at 1 s.
    if (fightPoint) cloud = Tweens::Scale(fightPoint.get(), 1.5f, 1.0f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::OutExpo);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        ExtensionMethods::Play(fallAudio, 0.5f);
        if (IsStrong()) {
            if (gorillaMouth) gorillaMouth->SetLocalScale(Vector3(1, -1, 1));
            for (const Ref<GameObject>& lion : lions) level::Show(lion, false);
            level::Show(lionsLost, true);
        } else {
            ExtensionMethods::ReplaceWith(gorilla.get(), gorillaLost.get());
        }
    });
    if (!cloud) return;
    cloud.OnComplete([this] {
        // This second answer decides the level. An arm at 1.10 in the first test needs only a
        // third of a second more pumping to reach 1.15.
        if (IsStrong()) {
            ExtensionMethods::Play(gorillaWinAudio, false);
            if (tomFace) tomFace->SetSprite(tomHappySprite);
            level::Win(transform(), 1.0f);
            return;
        }
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] { tom::CrossInPlace(*this, [this] { Res(); }); });
    });
}

// The mouth and the lions need no undoing: they change only when the first test finds the gorilla
// strong, and nothing else in this class shrinks an arm or hides a helmet before the second.
void Tom25::Res() {
    if (turtleClosed)
        if (auto* drag = turtleClosed->GetComponent<DraggableItem>()) drag->Enable();
    if (armTop) armTop->SetLocalScale(Vector3(armTopStartScale, armTopStartScale, armTopStartScale));
    if (armBot) armBot->SetLocalScale(Vector3(armBotStartScale, armBotStartScale, armBotStartScale));
    for (auto& [rt, at] : startPos)
        if (rt) rt->SetAnchoredPosition(at);
    if (buttonFight) buttonFight->SetInteractable(true);
    ExtensionMethods::ReplaceWith(gorillaLost.get(), gorilla.get());
    for (const Ref<GameObject>& helmet : helmets) level::Show(helmet, false);
    if (turtleClosed && turtleOpen) ExtensionMethods::ReplaceWith(turtleClosed->gameObject(), turtleOpen->gameObject());
}

}  // namespace game
