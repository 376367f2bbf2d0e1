#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game {

// A push button on the desk: each press swaps its colour; it does nothing else.
class AgentBubba15_ButtonActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> buttonTop, pushedRef, releasedRef;
    Ref<Image> buttonImage;
    std::vector<Color> colors;
    int colorCounter = 0;
    Ref<AudioSource> buttonSound;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;

private:
    void PushButton();
    Color CurrentColor() const;
};

}  // namespace game
