/*
 * Counts what a vacuum cleaner picks up on two counters: hazneCount, which emptying the container
 * resets, and count, which runs on to eight and wins. OnVacuum takes each piece through Suck,
 * whose finished tween shows the full container and unlocks its drag, and OnHazne empties it at
 * the basket. While isHazneEmpty is set, LateUpdate holds the container to the vacuum, whatever
 * its fill. Touching the toy restarts the level unless the container is full.
 */
#include "stories/Family/Family13.h"

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Family13::Start() {
    if (vacum && hazne) hazneOffset = hazne->transform()->position() - vacum->transform()->position();
    if (hazne) {
        if (auto* drag = hazne->GetComponent<DraggableItem>()) {
            // It cannot be taken off while it is not full.
            drag->Disable();
            // Clearing the flag makes LateUpdate let go; otherwise it would pull the container
            // back to the vacuum in every frame of the drag.
            drag->DragStartedEvent.AddListener([this] { isHazneEmpty = false; });
            drag->DragEndedEvent.AddListener([this] {
                if (!hazneAnimin) isHazneEmpty = true;
            });
        }
        hazne->OnTriggerEnter2d.AddListener(this, &Family13::OnHazne);
    }
    if (vacum) {
        vacum->OnTriggerEnter2d.AddListener(this, &Family13::OnVacuum);
        if (auto* drag = vacum->GetComponent<DraggableItem>()) {
            drag->DragStartedEvent.AddListener([this] {
                if (wacoomAudio) wacoomAudio->Play();
            });
            drag->DragEndedEvent.AddListener([this] {
                if (wacoomAudio) wacoomAudio->Stop();
            });
        }
    }
}

void Family13::Update() {
    // The check ends once the piece is taken, or it would switch back on the collider that Suck
    // has switched off. Until then the piece can be touched only with the sofa far enough left: at
    // x 60 it is off, at -100 it is on.
    if (isHiddenDirtCollected || !hiddenDirt || !sofa) return;
    hiddenDirt->SetEnabled(sofa->anchoredPosition().x < hiddenDirtAppearYSofa);
}

void Family13::LateUpdate() {
    if (isHazneEmpty && hazne && vacum) hazne->transform()->SetPosition(vacum->transform()->position() + hazneOffset);
}

bool Family13::HazneFull() const {
    auto* image = hazne ? hazne->GetComponent<Image>() : nullptr;
    return image && image->sprite() == hazneFullSprite;
}

void Family13::Suck(Collider2D& other, std::function<void()> done) {
    // The collider goes off first, so one thing cannot be sucked in and counted twice during its
    // flight.
    other.SetEnabled(false);
    Transform* thing = other.transform();
    if (vacum) thing->SetSiblingIndex(vacum->transform()->GetSiblingIndex() - 1);
    if (point) {
        Ref<Transform> nozzle = point;
        // The update callback needs the very tween that is still being built, so both share a
        // pointer that is filled by the assignment. Each update aims the flight at the nozzle's
        // present position, since the vacuum may move meanwhile.
        auto move = std::make_shared<Tween>();
        *move = Tweens::Move(thing, point->position(), 0.75f).OnUpdate([move, nozzle] {
            if (nozzle) move->ChangeEndValue(nozzle->position(), true);
        });
    }
    Tweens::Scale(thing, 0.0f, 0.75f).OnComplete(std::move(done));
    ExtensionMethods::Play(tozYutAudio, false);
}

void Family13::OnVacuum(Collider2D& other) {
    // A full container takes nothing, dirt and toy alike.
    if (hazneCount == 4) return;
    const std::string& name = other.name();
    if (!over && name.find("dirt") != std::string::npos) {
        if (&other == hiddenDirt.get()) isHiddenDirtCollected = true;
        Suck(other, [this] {
            // Runs when the piece has shrunk away, after the counters below have gone up. The
            // fourth piece raises hazneCount from 3 to 4 at contact, and the full sprite follows
            // about 0.75 seconds later.
            if (hazneCount != 4 || !hazne) return;
            if (auto* image = hazne->GetComponent<Image>()) image->SetSprite(hazneFullSprite);
            if (auto* drag = hazne->GetComponent<DraggableItem>()) drag->Enable();
        });
        ++hazneCount;
        ++count;
        if (count == 8) {
            over = true;
            if (sad && happy) ExtensionMethods::ReplaceWith(sad.get(), happy.get());
            level::Win(transform(), 1.0f);
        }
    } else if (!over && name == "toy") {
        over = true;
        Suck(other, [this] { Res(); });
    }
}

void Family13::OnHazne(Collider2D& other) {
    // Fullness is read from the sprite and not from hazneCount, which reaches 4 before the last
    // piece has landed. Setting the empty sprite below also makes a repeated contact fail here.
    if (other.name() != "basketTrig" || !HazneFull()) return;
    hazneAnimin = true;
    ExtensionMethods::Play(emptyAudio, false);
    if (auto* image = hazne->GetComponent<Image>()) image->SetSprite(hazneEmptySprite);
    // Half a second up and half a second back. hazneCount stays at 4 until then, so the vacuum
    // picks up nothing for that second.
    Tweens::Scale(hazne->transform(), 1.3f, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([this] {
        hazneCount = 0;
        isHazneEmpty = true;
    });
    if (auto* drag = hazne->GetComponent<DraggableItem>()) drag->Disable();
}

void Family13::Res() { level::Restart(*this, resetted); }

}  // namespace game
