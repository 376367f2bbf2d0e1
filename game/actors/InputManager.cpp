/*
 * Holds the one shared reference to the current manager: Awake sets it, instance() reads it and
 * the StaticState callback clears it.
 */
#include "game/actors/InputManager.h"

#include "engine/core/StaticState.h"

namespace game {

namespace {
Ref<InputManager> g_instance;
engine::StaticState resetInputManager{[] { g_instance = nullptr; }};
}  // namespace

InputManager* InputManager::instance() { return g_instance.get(); }

void InputManager::Awake() {
    InputManager* previous = g_instance.get();
    // The self test keeps a repeated Awake from destroying the instance.
    if (previous && previous != this && !previous->IsDestroyed()) Object::Destroy(previous);
    g_instance = this;
}

}  // namespace game
