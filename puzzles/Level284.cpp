/*
 * Sends a group of meteors along one direction and counts what they hit. Start records their poses
 * and wires the listeners, then Res begins an attempt. Each hit on the mountains adds to count,
 * and the fourth wins; a hit on the village stops the flight and, after the explosion and the
 * failure effect, leads back to Res.
 */
#include "puzzles/Level284.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ExplosionFX.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level284::Start() {
    meteorPoses.assign(meteors.size(), Vector2{});
    for (std::size_t i = 0; i < meteors.size(); ++i) {
        if (!meteors[i]) continue;
        meteorPoses[i] = meteors[i]->gameObject()->rectTransform()->anchoredPosition();
        TriggerEmitter* meteor = meteors[i].get();
        meteor->OnTriggerEnter2d.AddListener([this, meteor](Collider2D& other) { Hit(*meteor, *other.gameObject()); });
    }
    if (mountainsLow)
        mountainsLow->onSwiped.AddListener(
            [this] { ExtensionMethods::ReplaceWith(mountainsLow->gameObject(), mountainsHigh.get()); });
    Res();
}

void Level284::Res() {
    over = false;
    count = 0;
    // Arms the swipe again; without this the mountains could not be raised in the next attempt.
    if (mountainsLow) mountainsLow->isEventSent = false;
    const Vector3 way = dir ? dir->right() * 5000.0f : Vector3{5000.0f, 0, 0};
    for (std::size_t i = 0; i < meteors.size(); ++i) {
        if (!meteors[i]) continue;
        RectTransform* rt = meteors[i]->gameObject()->rectTransform();
        // The pose must be restored before the tween is made, because a relative tween starts from
        // where the meteor is.
        rt->SetAnchoredPosition(meteorPoses[i]);
        meteors[i]->gameObject()->SetActive(true);
        // Speed-based, so meteorSpeed is units per second: 5000 units at 250 take 20 s.
        Tweens::AnchorPos(rt, {way.x, way.y}, meteorSpeed).SetRelative().SetSpeedBased().SetEase(Ease::Linear).SetId("meteor");
    }
    if (mountainsLow) ExtensionMethods::ReplaceWith(mountainsHigh.get(), mountainsLow->gameObject());
}

ExplosionFX* Level284::Explode(TriggerEmitter& meteor) {
    meteor.gameObject()->SetActive(false);
    ExplosionFX* fx = Instantiate(explosionFxPrefab, meteor.transform()->position(), Quaternion::identity(), transform());
    puzzles::PlayClip(ses);
    return fx;
}

void Level284::Hit(TriggerEmitter& meteor, GameObject& other) {
    if (other.name() == "mountains") {
        Explode(meteor);
        if (++count == 4) puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
        return;
    }
    if (other.name() != "village") return;
    meteor.gameObject()->SetActive(false);
    // The shared id stops every meteor at once, so no other one can reach the village during the
    // failure.
    Tweens::Kill("meteor");
    ExplosionFX* fx = Explode(meteor);
    if (fx) fx->OnExploded.AddListener([this] { puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Res(); }); });
}

}  // namespace game
