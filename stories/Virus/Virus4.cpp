/*
 * Walks the sick man towards his target each frame unless he is being dragged, hidden or a failure
 * is showing. Dragging him to the door leads to ShutIn, which gives the player two seconds to pull
 * the door away; reaching the target leads to Fail. Both ways back put him at his start through
 * SickBack.
 */
#include "stories/Virus/Virus4.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoeKit.h"
#include "stories/Tom/TomKit.h"

namespace game {

namespace {
RectTransform* RectOf(const Ref<Image>& image) { return image ? image->gameObject()->rectTransform() : nullptr; }
void SwitchBox(const Ref<Image>& door, bool on) {
    if (auto* box = door ? door->gameObject()->GetComponent<BoxCollider2D>() : nullptr) box->SetEnabled(on);
}
DraggableItem* DragOf(const Ref<Image>& door) { return door ? door->gameObject()->GetComponent<DraggableItem>() : nullptr; }
}  // namespace

void Virus4::Start() {
    if (!door || !sick) return;
    doorStartPos = RectOf(door)->anchoredPosition();
    sickRT = sick->gameObject()->rectTransform();
    sickDI = sick->gameObject()->GetComponent<DraggableItem>();
    sickStartPos = sickRT->anchoredPosition();
    sick->OnTriggerEnter2d.AddListener([this](Collider2D&) {
        // The first contact is only noted. On the way up from the pavement that is the porch zone,
        // and the door comes second.
        if (!firstTouch) {
            firstTouch = true;
            return;
        }
        ShutIn();
    });
    // The door can be touched only once he has been picked up; ShutIn switches its collider off
    // again.
    if (sickDI) sickDI->DragStartedEvent.AddListener([this] { SwitchBox(door, true); });
}

void Virus4::Update() {
    if (over || !sickRT || !sickTarget || !door) return;
    // Measured afresh each frame, so a door brought back no longer counts as removed. The distance
    // must exceed doorMinDist: with 50, a shift of (30, 40) is exactly 50 and not enough.
    isDoorRemoved = (RectOf(door)->anchoredPosition() - doorStartPos).magnitude() > doorMinDist;
    if (!(sickDI && sickDI->dragging) && sickRT->gameObject()->activeSelf())
        smithjoe::Chase(*sickRT, sickTarget->anchoredPosition(), sickSpeed);
    if ((sickTarget->anchoredPosition() - sickRT->anchoredPosition()).magnitude() < 20.0f) Fail();
}

void Virus4::ShutIn() {
    SwitchBox(door, false);
    if (sickDI) sickDI->Disable();
    AudioManager::PlaySnap();
    sick->gameObject()->SetActive(false);
    if (auto* drag = DragOf(door)) drag->Enable();
    door->SetSprite(doorCloseSprite);
    ExtensionMethods::WaitAndDo(this, 2.0f, [this] {
        // Checked once, when the two seconds are up: moving the door away early does not bring the
        // win forward.
        if (isDoorRemoved) {
            level::Win(transform(), 1.0f);
            return;
        }
        if (auto* drag = DragOf(door)) drag->Disable();
        door->SetSprite(doorOpenSprite);
        sickRT->SetAnchoredPosition(sickStartPos);
        if (sickDI) sickDI->Enable();
        SickBack();
        ExtensionMethods::Play(doorAudio, false);
    });
}

void Virus4::Fail() {
    // Stops Update until the callback runs. He still stands within 20 of the target, so without it
    // Fail would be called again on the next frame.
    over = true;
    tom::CrossInPlace(*this, [this] {
        over = false;
        door->SetSprite(doorOpenSprite);
        sickRT->SetAnchoredPosition(sickStartPos);
        SickBack();
        RectOf(door)->SetAnchoredPosition(doorStartPos);
    });
}

void Virus4::SickBack() {
    sick->gameObject()->SetActive(true);
    if (auto* cough = sick->gameObject()->GetComponent<AudioSource>()) cough->Play();
}

}  // namespace game
