/*
 * Raises OnExploded before destroying its own object, so listeners run first.
 */
#include "game/kit/ExplosionFX.h"

#include "engine/core/GameObject.h"

namespace game {

void ExplosionFX::_InternalExploded() {
    OnExploded.Invoke();
    Object::Destroy(gameObject());
}

}  // namespace game
