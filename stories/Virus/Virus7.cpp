/*
 * Drops the items in waves of three and judges what is caught and what lands. When the last listed
 * item of an unstaggered wave reaches the floor, EndWave restarts the level or starts the next
 * wave; the staggered wave wins when its latest starter lands. Caught and EndWave share one piece
 * of state, the item's Image: disabled means caught. The falls carry this object as their id, so
 * Res can stop them together.
 */
#include "stories/Virus/Virus7.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

namespace {
// One number drawn from what is left of the list, which loses it.
int Draw(std::vector<int>& left) {
    // The list must not be empty, and Range must leave out its upper bound: with three left, i is
    // 0, 1 or 2.
    const int i = Random::Range(0, static_cast<int>(left.size()));
    const int n = left[i];
    left.erase(left.begin() + i);
    return n;
}
}  // namespace

void Virus7::Start() {
    if (guy) guy->OnTriggerEnter2d.AddListener([this](Collider2D& other) { Caught(other); });
    StartWave(0, false);
}

void Virus7::StartWave(int first, bool staggered) {
    if (first + 3 > static_cast<int>(items.size()) || places.size() < 3 || !targetPlace) return;
    std::vector<int> chutes{0, 1, 2};
    std::vector<int> turns{0, 1, 2};
    for (int i = first; i < first + 3; ++i) {
        RectTransform* item = items[i].get();
        RectTransform* chute = places[Draw(chutes)].get();
        if (!item || !chute) continue;
        // Turns 0, 1 and 2 start after 0, 1.5 and 3 seconds; without staggering all three start at
        // once.
        const int turn = staggered ? Draw(turns) : 0;
        item->SetAnchoredPosition(chute->anchoredPosition());
        // Speed based, so fallSpeed is units per second: from 800 down to -880 at 350 takes 4.8
        // seconds.
        Tween fall = Tweens::AnchorPosY(item, targetPlace->anchoredPosition().y, fallSpeed)
                         .SetSpeedBased()
                         .SetEase(Ease::Linear)
                         .SetId(this)
                         .SetDelay(turn * 1.5f);
        if (staggered && turn == 2) fall.OnComplete([this] { level::Win(transform(), 0.0f); });
        else if (!staggered && i == first + 2) fall.OnComplete([this, i] { EndWave(i); });
    }
}

void Virus7::EndWave(int last) {
    auto* image = items[last] ? items[last]->gameObject()->GetComponent<Image>() : nullptr;
    // The healthy last one was let fall.
    if (image && image->enabled()) {
        Res();
        return;
    }
    // After item 2 comes StartWave(3, false), after item 5 StartWave(6, true).
    StartWave(last + 1, last + 1 == 6);
}

void Virus7::Caught(Collider2D& other) {
    // Switched off first, so one item is not caught twice.
    other.SetEnabled(false);
    const std::string& name = other.gameObject()->name();
    if (name.find("virus") != std::string::npos || name == "chocolate") {
        Res();
        return;
    }
    ExtensionMethods::Play(healthAudio, false);
    // Hides just the picture. The object and its fall go on, since the landing of a wave's last
    // item must still call EndWave.
    if (auto* image = other.gameObject()->GetComponent<Image>()) image->SetEnabled(false);
}

void Virus7::Res() {
    if (resetted) return;
    if (auto* drag = guy ? guy->gameObject()->GetComponent<DraggableItem>() : nullptr) drag->Disable();
    // A fall left running could still land and win or start a wave during the restart.
    Tweens::Kill(this);
    level::Restart(*this, resetted);
}

}  // namespace game
