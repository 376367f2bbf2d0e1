/*
 * Stores listeners in entries by event kind and runs the matching entries when a handler calls
 * Execute.
 */
#include "engine/ui/EventTrigger.h"

#include <algorithm>

namespace engine {

base::ListenerId EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData*)> listener,
                                           base::ListenerOptions options) {
    auto it = std::find_if(triggers.begin(), triggers.end(), [type](const Entry& e) { return e.eventID == type; });
    if (it == triggers.end()) {
        triggers.push_back(Entry{type, {}});
        // Adding an entry can move the vector's storage, so the iterator is taken anew.
        it = triggers.end() - 1;
    }
    return it->callback.AddListener(std::move(listener), std::move(options));
}

// The list is public and may hold several entries of one kind, so the search does not stop at the
// first match.
void EventTrigger::Execute(EventTriggerType type, PointerEventData* eventData) {
    // By index: a listener may add entries.
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(eventData);
}

}  // namespace engine
