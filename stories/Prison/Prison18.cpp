/*
 * Runs a timed door puzzle: uncover a button, press it to slide the door up, and get the strong
 * man into the doorway before it shuts. The flag isDoorOpen, true from the end of the opening
 * slide until CloseDoor starts, decides whether his entry counts. CloseDoor then reads the outcome
 * from whether the first muslce2 object is active, and either goes on to WalkOut and the win or
 * shuts fully for another try.
 */
#include "stories/Prison/Prison18.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Prison18::Start() {
    doorPos = door->anchoredPosition();
    btn1->onPress.AddListener(this, &Prison18::Uncover);
    btn2->onPress.AddListener(this, &Prison18::OpenDoor);
    muscle->OnTriggerEnter2d.AddListener(this, &Prison18::OnMuscle);
}

void Prison18::Uncover() {
    ExtensionMethods::Play(btn1Audio, false);
    ExtensionMethods::ReplaceWith(btn1->gameObject(), btn2->gameObject());
}

void Prison18::OpenDoor() {
    ExtensionMethods::Play(btn2Audio, false);
    // Locked until a full close has ended, so two door cycles never overlap. The door counts as
    // open from 0.8 s after the press (0.3 delay + 0.5 slide) to about 2.3 s.
    btn2->interactable = false;
    ExtensionMethods::Play(doorOpenAudio, 0.3f);
    Tweens::AnchorPos(door.get(), doorTarget->anchoredPosition(), 0.5f)
        .SetDelay(0.3f)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            isDoorOpen = true;
            ExtensionMethods::WaitAndDo(this, 1.5f, [this] { CloseDoor(); });
        });
}

void Prison18::CloseDoor() {
    isDoorOpen = false;
    ExtensionMethods::Play(doorCloseAudio, false);
    if (!muslce2.empty() && muslce2[0] && muslce2[0]->activeSelf()) {
        Tweens::AnchorPos(door.get(), doorTarget2->anchoredPosition(), 0.33f).SetEase(Ease::Linear).OnComplete([this] {
            WalkOut();
        });
        return;
    }
    Tweens::AnchorPos(door.get(), doorPos, 0.5f).SetEase(Ease::Linear).OnComplete([this] { btn2->interactable = true; });
}

void Prison18::OnMuscle(Collider2D& other) {
    if (other.name() != "trig" || !isDoorOpen) return;
    AudioManager::PlaySnap();
    muscle->gameObject()->SetActive(false);
    for (const Ref<GameObject>& go : muslce2)
        if (go) go->SetActive(true);
}

void Prison18::WalkOut() {
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    ExtensionMethods::Play(moveAudio, false);
    // Stops at the shorter list, so a guy without a target stays where he is.
    for (size_t i = 0; i < guys.size() && i < guysTargets.size(); ++i)
        Tweens::AnchorPos(guys[i].get(), guysTargets[i]->anchoredPosition(), 1.0f).SetEase(Ease::Linear);
    Win(nullptr, 1.5f);
}

}  // namespace game
