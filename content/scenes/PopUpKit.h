#pragma once
// The pop-ups that level and menu screens carry, and the bar under every level. Each pop-up is a
// full-screen element with a dimmed background ("<Name>Bg") and a panel parked off screen.
#include "engine/math/Vector2.h"

#include <string>

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace content::popups {

// A pop-up's own full-screen element, its hidden dimmed background and its panel (parked far
// below until the pop-up places it).
struct Frame {
    engine::GameObject* root = nullptr;
    engine::GameObject* bg = nullptr;
    engine::RectTransform* panel = nullptr;
};
Frame MakeFrame(engine::Transform* parent, const std::string& name, const std::string& bgName,
                const std::string& panelName, engine::Vector2 panelSize);

// A full-screen layer for pop-ups above everything else of the screen.
engine::Transform* Layer(const char* name);
// The level bar and the hint, skip and watch-ad pop-ups. withTips: the hint pop-ups show the
// open level's tips (a story level; the puzzle library's levels have none in the text table).
void LevelBarAndPopUps(engine::Transform* layer, bool withTips);
// The daily gift and the notification gift.
void GiftPopUps(engine::Transform* layer);
// The question whether to leave the game.
void QuitPopUp(engine::Transform* layer);
// The gift box, and the button that opens it ("GiftBoxButton") under buttonParent.
void GiftBox(engine::Transform* layer, engine::Transform* buttonParent, engine::Vector2 buttonAt);

}  // namespace content::popups
