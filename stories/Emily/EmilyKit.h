#pragma once
// What several levels of the story Emily share.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {
class EmilyImage;
}  // namespace game

namespace game::emily {

// Scene dressing: shows `cue` while `item` lies on `holder` (a filling caught on the bread), so
// the player sees at a glance what has been caught.
class HeldCue : public Behaviour {
public:
    Ref<Transform> item;
    Ref<Transform> holder;
    Ref<GameObject> cue;

protected:
    void LateUpdate() override;
};

// Scene dressing: shows `cue` once `item` has gone below `y` (an animal through a trapdoor).
class BelowCue : public Behaviour {
public:
    Ref<RectTransform> item;
    float y = 0.0f;
    Ref<GameObject> cue;

protected:
    void LateUpdate() override;
};

// Emily's face picture with its switcher, its happy and sad looks of the picture's size.
game::EmilyImage* Face(Transform* parent, Vector2 at, Vector2 size, const std::string& name = "EmilyFace");

// The level's own sound source for a clip it loops while something goes on (shovelling, running
// water), silent until the level plays it.
engine::AudioSource* LoopingSound(GameObject* on, const std::string& clip, float seconds);

// The brisk stroke of a tool (a shovel, a comb): the pointer's movement over the canvas this
// frame, smoothed by `share` into `change`, so that one jerk of the finger is no stroke; the
// pointer is kept in `last` for the next frame.
void SmoothStroke(const Ref<RectTransform>& canvas, float share, float& change, Vector2& last);

// A frame of work with the tool: while `working` the time adds up and its sound runs; true once
// the time exceeds `timerMax` (the sound then stops). Not working, the sound stops.
bool WorkFrame(bool working, float& timer, float timerMax, const Ref<AudioSource>& sound);

}  // namespace game::emily
