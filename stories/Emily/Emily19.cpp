/*
 * Three independent tasks each raise a flag, and Update wins once all three are up in the same
 * frame. Trigger events keep isStone and isShovelTouching current, OnTree counts the shakes, and
 * Update itself turns shovel strokes into progress on the snow.
 */
#include "stories/Emily/Emily19.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/EmilyImage.h"
#include "stories/Emily/EmilyKit.h"

namespace game {

void Emily19::Start() {
    AS = GetComponent<AudioSource>();
    if (shovel)
        if (auto* relay = shovel->gameObject()->GetComponent<TriggerEmitter>()) {
            relay->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
                if (other.name() == "snow") isShovelTouching = true;
            });
            relay->OnTriggerExit2d.AddListener([this](Collider2D& other) {
                if (other.name() != "snow") return;
                isShovelTouching = false;
                // Leaving the snow throws away the shovelling time gathered so far; contacts with
                // other colliders do not touch it.
                buttonTimer = 0.0f;
            });
        }
    if (stone) {
        stone->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.name() == "stoneTrig") isStone = false;
        });
        stone->OnTriggerExit2d.AddListener([this](Collider2D& other) {
            if (other.name() == "stoneTrig") isStone = true;
        });
    }
    if (treeButton) treeButton->onPress.AddListener(this, &Emily19::OnTree);
}

void Emily19::Update() {
    if (over) return;
    // isStone drops back to false if the stone returns to its place, so finishing the other two
    // tasks is not enough then. The over flag keeps the win from firing again.
    if (isTree && isStone && isSnow) {
        over = true;
        if (emily) emily->Smile();
        ExtensionMethods::Play(emilyAudio, false);
        level::Win(transform(), 1.0f);
    }
    if (isSnow) return;
    emily::SmoothStroke(canvas, mousePosChangeAmount, mousePosChange, lastMousePos);
    // The stroke must be above the threshold: with 3.0, a change of exactly 3 does not count.
    const bool shovelling = shovel && shovel->dragging && isShovelTouching && mousePosChange > mousePosThreshold;
    if (emily::WorkFrame(shovelling, buttonTimer, timerMax, AS)) {
        level::Show(snow, false);
        isSnow = true;
    }
}

void Emily19::OnTree() {
    // Counts 0, 1 and 2 pass, so the third press is the last one accepted.
    if (treeTouchCount > 2 || !tree) return;
    ++treeTouchCount;
    // Off during the shake, so that relative rotations cannot overlap and leave the tree tilted.
    treeButton->interactable = false;
    Tweens::Rotate(tree.get(), {0.0f, 0.0f, 3.0f}, 0.5f).SetRelative().SetEase(testCurve).OnComplete([this] {
        if (treeTouchCount < 3) {
            if (treeButton) treeButton->interactable = true;
            return;
        }
        // The third shake brings the snow down off the crown, and the hen out of it.
        ExtensionMethods::Play(chickenAudio, false);
        if (treeFront) {
            Tweens::ColorTo(treeFront.get(), Color(1.0f, 1.0f, 1.0f, 0.0f), 1.0f);
            Tweens::AnchorPosY(treeFront->rectTransform(), -75.0f, 1.0f).SetRelative();
        }
        // Raised as the fade starts, so the win need not wait for the snow to finish sliding.
        isTree = true;
    });
}

}  // namespace game
