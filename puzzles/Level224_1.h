#pragma once
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace game {

// The small print: it fades while rubbed and comes back when the finger lifts too soon.
class Level224_1 : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    Ref<GameObject> richText;
    Ref<AudioSource> AS;
    Ref<Text> t;
    Tween lastFade;

    void OnPointerDown(PointerEventData* eventData) override;
    void OnPointerUp(PointerEventData* eventData) override;
    void OnDrag(PointerEventData* eventData) override;

protected:
    void Start() override;
};

}  // namespace game
