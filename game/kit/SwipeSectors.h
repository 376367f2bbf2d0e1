#pragma once
// The sector test both swipe helpers share.
#include <vector>

#include "game/core/ExtensionMethods.h"

namespace game::swipe {

// Fires the options met by this travel, in list order, then the helper's own event after the
// first one. Stops when a listener ends the press (`pressing` cleared), since nothing fires
// after a press ends; indexes are re-checked because a listener may change the list.
template <class Option>
void FireOptions(std::vector<Option>& options, float angle, float travel, const bool& pressing, bool& ownSent,
                 Event<>& ownEvent) {
    for (size_t i = 0; i < options.size() && pressing; ++i) {
        Option& o = options[i];
        float a = o.angleMin < 0.0f ? ExtensionMethods::ClampAngle_180(angle) : ExtensionMethods::ClampAngle0360(angle);
        if (o.isEventSent || !(o.angleMin < a && a < o.angleMax) || travel < o.dragSize) continue;
        o.onSwiped.Invoke();
        // A listener that ended the press (disabling the helper) has re-armed it: the next
        // press may swipe this way again.
        if (i < options.size() && pressing) options[i].isEventSent = true;
        if (!ownSent && pressing) {
            ownSent = true;
            ownEvent.Invoke();
        }
    }
}

template <class Option>
void ClearOptions(std::vector<Option>& options) {
    for (Option& o : options) o.isEventSent = false;
}

}  // namespace game::swipe
