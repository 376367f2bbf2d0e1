#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeKit.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game::vwho {

bool NameHas(const GameObject* go, const char* word) { return go && go->name().find(word) != std::string::npos; }

float Angle360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    return a;
}

Sequence Wobble(Transform* t, float degrees, float halfSwing) {
    Sequence s = Tweens::NewSequence();
    if (!t) return s;
    const Vector3 e = t->eulerAngles();
    s.Append(Tweens::Rotate(t, {e.x, e.y, e.z + degrees}, halfSwing));
    s.Append(Tweens::Rotate(t, {e.x, e.y, e.z - degrees}, halfSwing));
    s.SetLoops(-1);
    return s;
}

}  // namespace game::vwho
