/*
 * Runs a race between the player and a walking boss. Start sends badGuy1 towards his target and
 * wires both touch handlers, so his walk is the time limit. HatTouched must come first, because it
 * brings out the bandana that BandanaTouched waits for. The enabled flag of hatOnHead is the one
 * result they hand on: Arrived reads it once, at the end of the walk, and picks Res or Win.
 */
#include "stories/Prison/Prison2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Prison2::Start() {
    // The count is read before it is raised, so openings 1, 4 and 7 see 0, 3 and 6 and play the
    // laugh.
    if (openCount.value() % 3 == 0) ExtensionMethods::Play(laughAudio, false);
    ++openCount.value();
    // Speed based, so distance sets the time: the scene's 430 units at 80 a second give about 5.4
    // s.
    Tweens::AnchorPos(badGuy1.get(), badGuy1Target->anchoredPosition(), speed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([this] { Arrived(); });
    hat->OnTriggerEnter2d.AddListener(this, &Prison2::HatTouched);
    bandana->OnTriggerEnter2d.AddListener(this, &Prison2::BandanaTouched);
    if (openCount.value() > 1) level::Show(hand1, true);
}

void Prison2::HatTouched(Collider2D& other) {
    if (other.name() != "hatTrig") return;
    ExtensionMethods::Play(hatAudio, false);
    hat->gameObject()->SetActive(false);
    gangMember->SetSprite(gangMember2);
    bandana->gameObject()->SetActive(true);
    level::Show(hand1, false);
    RectTransform* rt = bandana->gameObject()->rectTransform();
    const Vector2 offset = Random::insideUnitCircle() * 50.0f;
    Tweens::AnchorPos(rt, offset, 0.5f).SetRelative().OnComplete([this, rt] {
        // The scene builds the bandana with dragging disabled; enabling it only after the toss
        // keeps the player's drag and this tween from moving it at the same time.
        if (auto* drag = rt->gameObject()->GetComponent<DraggableItem>()) drag->Enable();
        if (!hand2) return;
        hand2->transform()->SetPosition(rt->position());
        hand2->SetActive(true);
        Tweens::Move(hand2->transform(), hatOnHead->transform()->position(), 1.0f).SetLoops(-1, LoopType::Restart);
    });
}

void Prison2::BandanaTouched(Collider2D& other) {
    if (other.name() != "bandanaOnHead") return;
    AudioManager::PlaySnap();
    bandana->gameObject()->SetActive(false);
    hatOnHead->SetEnabled(true);
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    Tweens::Kill("andy");
    level::Show(hand2, false);
}

void Prison2::Arrived() {
    if (!hatOnHead->enabled()) {
        Res(0.0f);
        return;
    }
    ExtensionMethods::ReplaceWith(badGuy1->gameObject(), badGuy2->gameObject());
    Tweens::AnchorPos(badGuy2.get(), badGuy2Target->anchoredPosition(), speed * 2.0f)
        .SetSpeedBased()
        .SetEase(Ease::Linear);
    Win(nullptr, 1.5f);
}

}  // namespace game
