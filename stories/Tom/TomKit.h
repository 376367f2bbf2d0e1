#pragma once
// What several levels of the story Tom share (what every level shares is in game/core/Level.h).
#include <functional>
#include <initializer_list>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {
class AutoDestroySelf;
class TriggerEmitter;
}

namespace game::tom {

// The cross of a level that lets the player try again in the same scene: the wrong-answer effect
// under the level's own object, and `afterwards` once it has gone. The attempt stays open, so
// the level can still be won.
AutoDestroySelf* CrossInPlace(Behaviour& level, std::function<void()> afterwards);

// A random turn direction: positive when a draw from -1 to 1 is 0 or more.
float RandomSign();

// Shows `shown` and hides the others of `all` (one of a character's faces).
void ShowOnly(const Ref<GameObject>& shown, std::initializer_list<Ref<GameObject>> all);

// Scene dressing: shows `cue` while `image` shows `sprite` (the lions' closed eyes while they
// look away), so the player can read a picture's state at a glance.
class SpriteCue : public Behaviour {
public:
    Ref<Image> image;
    Sprite sprite;
    Ref<GameObject> cue;

protected:
    void LateUpdate() override;
};

// Scene dressing: shows `cue` while `present` is inside `area` and `absent` is not (the planks
// creaking under the lion alone).
class ContactCue : public Behaviour {
public:
    Ref<TriggerEmitter> area;
    Ref<GameObject> present, absent;
    Ref<GameObject> cue;

protected:
    void LateUpdate() override;
};

}  // namespace game::tom
