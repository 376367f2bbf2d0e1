/*
 * Counts the taps that find items and wins the level once the count equals the number of buttons.
 */
#include "stories/Agent/Agent5.h"

#include "engine/core/GameObject.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"

namespace game {

void Agent5::Start() {
    // The index is captured by value, as the loop variable is gone by the time of a tap.
    for (size_t i = 0; i < btns.size(); ++i)
        if (btns[i]) btns[i]->onPress.AddListener([this, i] { Found(i); });
}

void Agent5::Found(size_t i) {
    // Once a button: it stops answering.
    btns[i]->interactable = false;
    ++count;
    if (i < circles.size()) level::Show(circles[i], true);
    ExtensionMethods::Play(findAudio, false);
    if (count == static_cast<int>(btns.size())) GameManager::WinGame(transform(), 1.0f);
}

}  // namespace game
