#pragma once
// What a level's script needs of the game, and no more: the win, the attempt's one decision, the
// own restart (the cross, then the reload), the level analytics call and the small helpers many
// levels share. Level files include this instead of the game manager's header.
#include <string_view>

#include "game/Prelude.h"

namespace engine {
class Behaviour;
class GameObject;
class RectTransform;
class Transform;
struct Vector3;
template <class T>
class Ref;
}  // namespace engine

namespace game::level {

// The right answer: decides the attempt as won, then the tick comes under `parent` after `wait`
// seconds and the level passes once it has gone. Nothing when the attempt is already decided.
void Win(Transform* parent, float wait);
// The same without the wait: the tick at once.
void WinNow(Transform* parent);
// The tick at once under `parent`, at a world position, unrotated.
void WinNow(Transform* parent, const Vector3& tickWorldPosition);

// The attempt's one decision (the first holds: a won level cannot then be lost). True when this
// outcome is now the attempt's, false when it was decided otherwise or no game runs.
bool DecideWon();
bool DecideFailed();

// The own restart of a level that can be lost: the cross at once under the level's object (at a
// world position when one is given), then the level's scene loads again once the cross has gone
// (not while a skip runs). No level-failed event. Once per scene (`resetted`), and nothing once
// the attempt is decided.
void Restart(Behaviour& level, bool& resetted);
void Restart(Behaviour& level, bool& resetted, const Vector3& crossWorldPosition);

// A level's own analytics event (a story's start or end); failures are dropped.
void LogEvent(std::string_view eventName);

// Shown: there and active itself.
bool Shown(const Ref<GameObject>& go);
bool Shown(const Ref<RectTransform>& rt);
// Switches an element on or off; nothing when it is gone.
void Show(const Ref<GameObject>& go, bool on);
void Show(const Ref<RectTransform>& rt, bool on);
// The element's child at `index` as an object, or null.
GameObject* ChildObject(const Ref<RectTransform>& rt, int index);

}  // namespace game::level
