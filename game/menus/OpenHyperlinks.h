#pragma once
// A text with link tags; a tap on a tagged word opens that link.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "game/Prelude.h"

namespace game {

class OpenHyperlinks : public Behaviour, public IPointerClickHandler {
public:
    // The link of a link id; empty for an id it does not know.
    static std::string LinkOf(const std::string& linkId);
    void OnPointerClick(PointerEventData* eventData) override;
};

}  // namespace game
