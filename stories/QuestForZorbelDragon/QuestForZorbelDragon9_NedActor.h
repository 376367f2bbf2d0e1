/*
 * Declares Ned's part: two mouth objects, of which GetHappy leaves only the second shown.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

// Ned under the cage.
class QuestForZorbelDragon9_NedActor : public Behaviour {
public:
    Ref<GameObject> mouth1, mouth2;

    void GetHappy();
    bool ReferencesSet() const;
};

}  // namespace game
