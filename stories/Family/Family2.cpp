/*
 * Drives a dressing puzzle through trigger and swipe events: trousers reach the board, the iron
 * crosses two marks in order, the ironed pair reaches the man, and the tie is swiped. Trousers and
 * tie may be finished in either order. Which objects are shown is the main state, with
 * ironLastTouch and utuTouching tracking the iron.
 */
#include "stories/Family/Family2.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/FamilyKit.h"

namespace game {

void Family2::Start() {
    if (iron) {
        // The collider stays off until PantsOnTable enables it, so moving the iron over the marks
        // earlier leaves ironLastTouch at -1.
        if (auto* collider = iron->GetComponent<Collider2D>()) collider->SetEnabled(false);
        iron->OnTriggerEnter2d.AddListener(this, &Family2::IronEntered);
        iron->OnTriggerExit2d.AddListener(this, &Family2::IronLeft);
    }
    if (DraggableItem* drag = family::DragOf(iron)) {
        drag->DragStartedEvent.AddListener([this] { IronDown(true); });
        drag->DragEndedEvent.AddListener([this] { IronDown(false); });
    }
    if (tieBad) ExtensionMethods::AddListenerOnce(tieBad->onSwiped, [this] { TieFixed(); });
    if (pantBad) pantBad->OnTriggerEnter2d.AddListener(this, &Family2::PantsOnTable);
    if (pantTableGood) pantTableGood->OnTriggerEnter2d.AddListener(this, &Family2::PantsOnMan);
    StartCoroutine(Hiss());
}

// The iron hisses while it is pressed on the trousers at the first mark.
Routine Family2::Hiss() {
    while (true) {
        DraggableItem* drag = family::DragOf(iron);
        if (drag && drag->dragging && utuTouching &&
            (level::Shown(pantTableBad) || (pantTableGood && pantTableGood->gameObject()->activeSelf())))
            ExtensionMethods::Play(utuAudio, false);
        // The wait runs whether or not it hissed, so a press may stay silent for up to a second
        // before the loop notices it.
        co_await WaitForSeconds{1.0f};
    }
}

void Family2::PantsOnTable(Collider2D& other) {
    if (other.gameObject()->name() != "tableTrig" || !pantBad) return;
    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(pantBad->gameObject(), pantTableBad.get());
    if (auto* collider = iron ? iron->GetComponent<Collider2D>() : nullptr) collider->SetEnabled(true);
}

void Family2::IronDown(bool down) {
    if (auto* image = iron ? iron->GetComponent<Image>() : nullptr) {
        image->SetSprite(down ? ironDown : ironUp);
        image->SetNativeSize();
    }
}

// The marks count in order: ironTrig2 at -1 does nothing, while ironTrig1 sets 0 and a later
// ironTrig2 swaps in the ironed trousers.
void Family2::IronEntered(Collider2D& other) {
    const std::string& name = other.gameObject()->name();
    if (name == "ironTrig1") {
        ironLastTouch = 0;
        utuTouching = true;
    } else if (name == "ironTrig2" && ironLastTouch == 0) {
        other.SetEnabled(false);
        ExtensionMethods::ReplaceWith(pantTableBad.get(), pantTableGood ? pantTableGood->gameObject() : nullptr);
    }
}

void Family2::IronLeft(Collider2D& other) {
    // ironLastTouch keeps its 0 here, so the iron may be let go between the marks and the stroke
    // still counts.
    if (other.gameObject()->name() == "ironTrig1") utuTouching = false;
}

void Family2::PantsOnMan(Collider2D& other) {
    if (other.gameObject()->name() != "manTrig" || !pantTableGood) return;
    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(pantTableGood->gameObject(), pantGood.get());
    // The trousers are put on him before this check, and TieFixed works the same way round, so
    // whichever comes second calls Dressed.
    if (level::Shown(tieGood)) Dressed();
}

void Family2::TieFixed() {
    ExtensionMethods::Play(tieAudio, false);
    ExtensionMethods::ReplaceWith(tieBad ? tieBad->gameObject() : nullptr, tieGood.get());
    if (level::Shown(pantGood)) Dressed();
}

void Family2::Dressed() {
    ExtensionMethods::ReplaceWith(faceSad.get(), faceHappy.get());
    Win(transform(), 1.0f);
}

}  // namespace game
