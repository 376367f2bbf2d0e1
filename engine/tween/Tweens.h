#pragma once
// Making and finding tweens: plain values, transforms and canvas rectangles. Shortcuts for
// canvas graphics (UiTweens.h), sprite renderers (RenderTweens.h) and audio sources
// (AudioTweens.h) live beside this file, in the same namespace. Semantics and options:
// engine/tween/Tween.h.
//
// Every shortcut targets the component it animates (kill-by-target, and the tween dies with it),
// reads its start value when it starts and ends exactly on the end value. Position, scale and
// size tweens of one axis leave the other axes alone, so tweens of x and of y can run together.
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Transform;
class RectTransform;

namespace Tweens {

// ---- plain values and calls. They have no target; made in a behaviour's hook they are linked
// to that behaviour (see Tween.h), so a level's delayed call ends with the level.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
// A number from `from` to `to`, handed to onValue at every step.
Tween Number(float from, float to, float duration, std::function<void(float)> onValue);
// Calls `call` once after the delay (at the earliest on the next tween update).
Tween DelayedCall(float delay, std::function<void()> call, bool ignoreTimeScale = false);
Sequence NewSequence();

// ---- transforms
Tween Move(Transform* target, Vector3 end, float duration);
Tween MoveX(Transform* target, float end, float duration);
Tween MoveY(Transform* target, float end, float duration);
Tween MoveZ(Transform* target, float end, float duration);
Tween LocalMove(Transform* target, Vector3 end, float duration);
Tween LocalMoveX(Transform* target, float end, float duration);
Tween LocalMoveY(Transform* target, float end, float duration);
Tween LocalMoveZ(Transform* target, float end, float duration);
// Euler angles in degrees. Relative (SetRelative) turns by the angles from the start, beyond 360.
Tween Rotate(Transform* target, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* target, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
Tween Scale(Transform* target, Vector3 end, float duration);
Tween Scale(Transform* target, float end, float duration);
Tween ScaleX(Transform* target, float end, float duration);
Tween ScaleY(Transform* target, float end, float duration);
Tween ScaleZ(Transform* target, float end, float duration);

// Punches swing out by `punch` and back around the start, `vibrato` swings per second, each
// back-swing `elasticity` (0..1) as far as the swing before it, fading to rest at the end.
// Position punches move the local position; rotation punches add Euler angles to the local ones.
Tween PunchPosition(Transform* target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f,
                    bool snapping = false);
Tween PunchScale(Transform* target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Transform* target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// Shakes jump between random offsets up to `strength` around the start, `vibrato` per second;
// each new direction turns about half a turn from the last, give or take `randomness` degrees
// (0..180). With fadeOut the offsets shrink to nothing over the duration. A float strength
// shakes positions in x and y only; a vector strength scales each axis. Random numbers come from
// the engine's seeded source, drawn when the shake starts, so a seeded run repeats exactly.
// Position shakes move the local position; rotation shakes the local Euler angles.
Tween ShakePosition(Transform* target, float duration, float strength = 1.0f, int vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween ShakePosition(Transform* target, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool snapping = false, bool fadeOut = true);
Tween ShakeRotation(Transform* target, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakeScale(Transform* target, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true);
Tween ShakeScale(Transform* target, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true);

// `count` hops of height `power` (up along y) on the way to the world position `end`.
Tween Jump(Transform* target, Vector3 end, float power, int count, float duration, bool snapping = false);

// Through the waypoints (world positions), starting from where the target is; a Catmull-Rom path
// curves through them. `resolution` samples per segment measure the curve, so the tween moves at
// an even speed along it (the ease shapes that speed; speed-based tweens use the path's length).
// A closed path returns to the start. Relative: the waypoints are offsets from the start.
Tween Path(Transform* target, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
           int resolution = 10, bool closed = false);
Tween LocalPath(Transform* target, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                int resolution = 10, bool closed = false);

// ---- canvas rectangles
Tween AnchorPos(RectTransform* target, Vector2 end, float duration);
Tween AnchorPosX(RectTransform* target, float end, float duration);
Tween AnchorPosY(RectTransform* target, float end, float duration);
Tween AnchorPos3D(RectTransform* target, Vector3 end, float duration);
Tween SizeDelta(RectTransform* target, Vector2 end, float duration);
Tween SizeDeltaX(RectTransform* target, float end, float duration);
Tween SizeDeltaY(RectTransform* target, float end, float duration);
Tween ShakeAnchorPos(RectTransform* target, float duration, float strength = 1.0f, int vibrato = 10,
                     float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween ShakeAnchorPos(RectTransform* target, float duration, Vector2 strength, int vibrato = 10,
                     float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween AnchorJump(RectTransform* target, Vector2 end, float power, int count, float duration, bool snapping = false);
// The anchored position is read as (x, y, 0) and x and y are written back.
Tween AnchorPath(RectTransform* target, std::vector<Vector3> waypoints, float duration,
                 PathType type = PathType::Linear, int resolution = 10, bool closed = false);

// ---- finding tweens (those that run on their own, and sequences) by identifier or target
// Kills every tween whose id or target matches; with complete they first jump to their ends.
// Returns how many.
int Kill(const TweenId& idOrTarget, bool complete = false);
int KillAll(bool complete = false);
// withCallbacks: sequences run their inner callbacks on the way (see Tween::Complete).
int Complete(const TweenId& idOrTarget, bool withCallbacks = false);
int Pause(const TweenId& idOrTarget);
int Play(const TweenId& idOrTarget);
// An active tween with that id or target exists (and plays, with alsoPlaying).
bool IsTweening(const TweenId& idOrTarget, bool alsoPlaying = false);

}  // namespace Tweens
}  // namespace engine
