#pragma once
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
}

namespace game {

// Hold a finger on the thing until its picture has faded away.
class Level37_1 : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr float kFade = 2.0f;

    Ref<AudioSource> AS;
    Ref<Image> t;  // the picture of the first child
    Tween fade;

    void OnPointerDown(PointerEventData* eventData) override;
    void OnPointerUp(PointerEventData* eventData) override;

protected:
    void Start() override;
};

}  // namespace game
