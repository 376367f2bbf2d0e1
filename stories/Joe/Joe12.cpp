/*
 * Plays a level where Joe is thrown from a car's boot lid to a woman. Trigger events keep
 * isJoeOnLid current, while button presses first open the car and then toggle the lid. A press
 * that opens the lid with Joe on it calls Jump, which starts the flight and asks for the win
 * together.
 */
#include "stories/Joe/Joe12.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Joe12::Start() {
    // Taken before the bobbing tween starts, so that Jump can put her back at her resting height.
    womanPos = woman->anchoredPosition();
    Tweens::Scale(wolf.get(), 1.05f, 1.0f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    Tweens::AnchorPosY(woman.get(), 30.0f, 0.4f).SetRelative().SetLoops(-1, LoopType::Yoyo).SetId(woman);
    joe->OnTriggerEnter2d.AddListener(this, &Joe12::OnJoeEnter);
    joe->OnTriggerExit2d.AddListener(this, &Joe12::OnJoeExit);
    btn->onPress.AddListener(this, &Joe12::OnPressed);
}

void Joe12::OnJoeEnter(Collider2D& other) {
    if (other.name() == "baggagelid") isJoeOnLid = true;
}

void Joe12::OnJoeExit(Collider2D& other) {
    if (other.name() == "baggagelid") isJoeOnLid = false;
}

void Joe12::OnPressed() {
    ExtensionMethods::Play(doorAudio, false);
    if (!(car->sprite() == carOpen)) {
        car->SetSprite(carOpen);
    } else if (isLidOpen) {
        Tweens::LocalRotate(lid.get(), Vector3::zero(), 0.25f);
        isLidOpen = false;
    } else {
        Tweens::LocalRotate(lid.get(), {0.0f, 0.0f, -40.0f}, 0.25f);
        isLidOpen = true;
        // Checked only as the lid opens: if Joe is put on a lid already open, it must be closed
        // and opened again to throw him.
        if (isJoeOnLid) Jump();
    }
}

void Joe12::Jump() {
    ExtensionMethods::Play(jumpAudio, false);
    if (auto* drag = joe->GetComponent<DraggableItem>()) drag->Disable();
    Transform* j = joe->transform();
    Tweens::Path(j, {joeTargetPos[0]->position(), joeTargetPos[1]->position()}, 1.0f, PathType::CatmullRom);
    Tweens::Scale(j, joeTargetPos[1]->localScale(), 1.0f);
    Tweens::LocalRotate(j, {0.0f, 0.0f, -360.0f}, 1.0f, RotateMode::LocalAxisAdd).OnComplete([this] {
        // Ends the endless bob by the id given in Start; it can stop in mid-swing, hence the reset
        // of her position.
        Tweens::Kill(woman);
        woman->SetAnchoredPosition(womanPos);
        if (joeFace) joeFace->SetSprite(joeHappy);
    });
    level::Win(transform(), 2.5f);
}

}  // namespace game
