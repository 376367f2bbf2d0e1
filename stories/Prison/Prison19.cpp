/*
 * Keeps the state of three pits through trigger events: the shovel's entry digs a pit and raises
 * count, while lids entering and leaving adjust that pit's number in holeTouches. Nothing is
 * decided until a lid is let go, when LidLetGo checks both records. If they fit, the lids are
 * frozen, the guards walk to copPoses, and each arrival starts that guard's Fall, with the win
 * timed to follow.
 */
#include "stories/Prison/Prison19.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/PrisonKit.h"

namespace game {

namespace {

bool IsLid(const Collider2D& other) { return other.name().find("kapak") != std::string::npos; }

// 200 to 399 degrees either way.
float FallTurn() {
    const float degrees = static_cast<float>(Random::Range(200, 400));
    return Random::Range(-1.0f, 1.0f) >= 0.0f ? degrees : -degrees;
}

}  // namespace

void Prison19::Start() {
    // One counter per hole, indexed by hole number in HoleEntered and HoleLeft, so holes may have
    // at most three entries.
    holeTouches.assign(3, 0);
    for (size_t i = 0; i < holes.size(); ++i) {
        const int index = static_cast<int>(i);
        holes[i]->OnTriggerEnter2d.AddListener([this, index](Collider2D& other) { HoleEntered(index, other); });
        holes[i]->OnTriggerExit2d.AddListener([this, index](Collider2D& other) { HoleLeft(index, other); });
        if (i < kapaks.size()) kapaks[i]->DragEndedEvent.AddListener(this, &Prison19::LidLetGo);
    }
    closet1->onPress.AddListener([this] {
        ExtensionMethods::Play(closetOpenAudio, false);
        ExtensionMethods::ReplaceWith(closet1->gameObject(), closet2.get());
    });
}

void Prison19::HoleEntered(int i, Collider2D& other) {
    int& touches = holeTouches[static_cast<size_t>(i)];
    if (IsLid(other)) {
        // The first three lids laid on make no snap.
        if (++asd > 3) AudioManager::PlaySnap();
        ++touches;
    } else if (other.name() == "shovel") {
        // A covered pit can't be dug, and the sprite check below lets each pit count once, so
        // count reaches 3 only with three different pits dug.
        if (touches != 0) return;
        Image* image = holes[static_cast<size_t>(i)]->GetComponent<Image>();
        if (image->sprite() == dirtCleanedSprite) return;
        ExtensionMethods::Play(digAudio, false);
        image->SetSprite(dirtCleanedSprite);
        ++count;
    }
}

void Prison19::HoleLeft(int i, Collider2D& other) {
    if (!IsLid(other)) return;
    ExtensionMethods::Play(kapakOpenAudio, false);
    --holeTouches[static_cast<size_t>(i)];
}

void Prison19::LidLetGo() {
    if (count != 3) return;
    // Exactly one lid on each: two on the first pit and one on the last gives 2, 0, 1 and is
    // turned down.
    for (int touches : holeTouches)
        if (touches != 1) return;
    // Switched off, not released: a lid still under the finger raises no second let-go.
    for (const Ref<DraggableItem>& lid : kapaks)
        if (lid) lid->SetEnabled(false);
    ExtensionMethods::Play(moveAudio, false);
    for (size_t i = 0; i < cops.size(); ++i) {
        const int index = static_cast<int>(i);
        Tweens::AnchorPos(cops[i].get(), copPoses[i]->anchoredPosition(), 1.5f)
            .SetEase(Ease::Linear)
            .OnComplete([this, index] { Fall(index); });
    }
    // 1.5 s of walking plus 1 s of falling, so the faces change as the guards vanish.
    ExtensionMethods::WaitAndDo(this, 2.5f, [this] {
        prison::ShowAll(faces1, false);
        prison::ShowAll(faces2, true);
        Tweens::Kill("black");
        Win(nullptr, 1.5f);
    });
}

// Guard, hole and lid share the index, so cops must not outnumber holes or kapaks. The guard moves
// in anchored coordinates and has to be anchored like the hole; the lid goes by world position.
void Prison19::Fall(int i) {
    if (i == 0) ExtensionMethods::Play(fallAudio, false);
    RectTransform* cop = cops[static_cast<size_t>(i)].get();
    Transform* hole = holes[static_cast<size_t>(i)]->transform();
    Tweens::AnchorPos(cop, hole->asRect()->anchoredPosition(), 1.0f);
    Tweens::Scale(cop, 0.0f, 1.0f);
    Tweens::Rotate(cop, {0.0f, 0.0f, FallTurn()}, 1.0f, RotateMode::WorldAxisAdd);
    Transform* lid = kapaks[static_cast<size_t>(i)]->transform();
    Tweens::Move(lid, hole->position(), 1.0f);
    Tweens::Scale(lid, 0.0f, 1.0f);
    Tweens::Rotate(lid, {0.0f, 0.0f, FallTurn()}, 1.0f, RotateMode::WorldAxisAdd);
}

}  // namespace game
