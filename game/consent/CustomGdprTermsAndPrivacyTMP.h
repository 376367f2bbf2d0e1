#pragma once
// The description label of the privacy pop-up: a tap on one of its links opens that page.
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class CustomGdprTermsAndPrivacyTMP : public Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData* eventData) override;

protected:
    void Awake() override;

private:
    Ref<engine::Text> _tmp;
};

}  // namespace game
