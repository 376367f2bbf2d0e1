/*
 * Runs the bedroom as a chain of button presses, delayed calls and tween sequences. The count of
 * switch presses picks the branch: the first two send her to turn the light off, the third makes
 * her remove the bulb. Only that last branch unlocks the drawer, which brings out the new bulb,
 * and that bulb reaching the lamp leads to the win.
 */
#include "stories/Fitness/Fitness18.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

namespace {
void Click() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(AudioManager::SoundType::buttonClick);
}
}  // namespace

void Fitness18::Start() {
    drawer1->onPress.AddListener(this, &Fitness18::OnDrawer);
    btn->onPress.AddListener(this, &Fitness18::OnSwitch);
    lampDrag->OnTriggerEnter2d.AddListener(this, &Fitness18::OnBulb);
    // Kept before any tween moves her, as both the start and the end of her walk.
    girlWalkingPos = girlWalking->anchoredPosition();
}

void Fitness18::OnSwitch() {
    Click();
    if (count >= 4) return;
    // Stays off through the whole walk, so presses cannot overlap; SwitchOff turns it back on,
    // TakeBulb does not, which leaves the switch dead after the third press.
    btn->interactable = false;
    ++count;
    btnImage->SetSprite(btnOn);
    lamp->SetSprite(lampOn);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        // With count already raised, 1 and 2 go to SwitchOff and 3 to TakeBulb.
        if (count > 2) TakeBulb();
        else SwitchOff();
    });
}

// From here the light goes out after 1 + 1 + 0.5 = 2.5 s and she is back in bed after 5 s, 6 s
// after the press.
void Fitness18::SwitchOff() {
    bed->SetSprite(bedEmpty);
    girlWalking->SetAnchoredPosition(girlWalkingPos);
    girlWalkingArm->SetLocalScale({1.0f, 1.0f, 1.0f});
    girlWalkingArm->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    girlWalking->gameObject()->SetActive(true);
    ExtensionMethods::Play(moveAudio, false);
    Tweens::NewSequence()
        .Append(Tweens::AnchorPos(girlWalking.get(), girlWalkingTarget->anchoredPosition(), 1.0f))
        .AppendCallback([this] {
            girlWalkingArm->SetLocalScale({-1.0f, 1.0f, 1.0f});
            girlWalkingArm->SetLocalEulerAngles({0.0f, 0.0f, 70.0f});
        })
        .Append(Tweens::Rotate(girlWalkingArm.get(), {0.0f, 0.0f, 145.0f}, 1.0f))
        .AppendInterval(0.5f)
        .AppendCallback([this] {
            Click();
            btnImage->SetSprite(btnOff);
            lamp->SetSprite(lampOff);
        })
        .AppendInterval(0.5f)
        .Append(Tweens::Rotate(girlWalkingArm.get(), {0.0f, 0.0f, 70.0f}, 1.0f))
        .AppendCallback([this] {
            girlWalkingArm->SetLocalScale({1.0f, 1.0f, 1.0f});
            girlWalkingArm->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        })
        .Append(Tweens::AnchorPos(girlWalking.get(), girlWalkingPos, 1.0f))
        .AppendCallback([this] {
            girlWalking->gameObject()->SetActive(false);
            btn->interactable = true;
            bed->SetSprite(bedFull);
            AudioManager::PlaySnap();
        });
}

void Fitness18::TakeBulb() {
    bed->SetSprite(bedEmpty);
    girlOnBed->SetActive(true);
    Tweens::NewSequence()
        .Append(Tweens::Rotate(girlOnBedArm.get(), {0.0f, 0.0f, 155.0f}, 1.0f))
        .AppendCallback([this] {
            lamp->SetSprite(lampNull);
            ExtensionMethods::Play(removeBulbAudio, false);
        })
        .AppendInterval(0.5f)
        .AppendCallback([this] { lampInHand->SetActive(true); })
        .AppendInterval(0.5f)
        .Append(Tweens::Rotate(girlOnBedArm.get(), {0.0f, 0.0f, 30.0f}, 1.0f))
        .AppendInterval(0.5f)
        .AppendCallback([this] {
            girlOnBed->SetActive(false);
            bed->SetSprite(bedFull);
            AudioManager::PlaySnap();
            drawer1->interactable = true;
        });
}

void Fitness18::OnDrawer() {
    ExtensionMethods::Play(openDrawerAudio, false);
    drawer1->gameObject()->SetActive(false);
    for (const Ref<GameObject>& go : drawer2) go->SetActive(true);
}

void Fitness18::OnBulb(Collider2D& other) {
    if (other.name() != "lampTrig") return;
    AudioManager::PlaySnap();
    lampDrag->gameObject()->SetActive(false);
    lamp->SetSprite(lampOn);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        bed->SetSprite(bedEmpty);
        // Her position is not reset here: the last SwitchOff left her at girlWalkingPos with her
        // arm down.
        girlWalking->gameObject()->SetActive(true);
        ExtensionMethods::Play(moveAudio, false);
        Tweens::AnchorPos(girlWalking.get(), girlTarget2->anchoredPosition(), 1.0f).OnComplete([this] {
            Win(nullptr, 1.5f);
        });
    });
}

}  // namespace game
