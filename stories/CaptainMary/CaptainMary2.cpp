/*
 * Turns swipes on the valve and the rope into progress towards one win. Each handler does its own
 * half and then checks whether the other half is done, so either order works.
 */
#include "stories/CaptainMary/CaptainMary2.h"

#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/SwipeableItem.h"

namespace game {

void CaptainMary2::Start() {
    if (vana) vana->onSwiped.AddListener([this] { ValveTurned(); });
    if (halat) halat->onSwiped.AddListener([this] { RopePulled(); });
}

void CaptainMary2::ValveTurned() {
    if (count >= static_cast<int>(std::size(kHeights))) return;
    // Read before count is raised: the third turn takes kHeights[2], 188, and leaves count at 3.
    const float height = kHeights[count];
    ++count;
    if (capa1) Tweens::SizeDelta(capa1.get(), {capa1->sizeDelta().x, height}, 0.75f).SetEase(Ease::OutBack);
    ExtensionMethods::Play(capaAudio, false);
    if (count == 5 && level::Shown(sail2)) Win(nullptr, 1.5f);
}

void CaptainMary2::RopePulled() {
    ExtensionMethods::Play(sail2Audio, false);
    ExtensionMethods::ReplaceWith(sail1.get(), sail2.get());
    if (count == 5) Win(nullptr, 1.5f);
}

}  // namespace game
