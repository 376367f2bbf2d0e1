/*
 * Plays back the door's secret order one LED at a time. Each tap reads the door's correctOrder at
 * this actor's own touchCounter, which is separate from the door's, so looking at the screen does
 * not change the progress on the hinges.
 */
#include "stories/AgentBubba/AgentBubba14_ScreenActor.h"

#include <algorithm>
#include <cstddef>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba14_DoorActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba14_ScreenActor::ReferencesSet() const {
    if (!agentbubba::AllSet(relatedLvlActor, doorActor, blueLedSound) || ledList.empty()) return false;
    if (!std::all_of(ledList.begin(), ledList.end(), [](const Ref<GameObject>& led) { return bool(led); })) return false;
    // Every hinge of the order has its LED.
    return std::all_of(doorActor->correctOrder.begin(), doorActor->correctOrder.end(),
                       [&](int i) { return i >= 0 && static_cast<size_t>(i) < ledList.size(); });
}

void AgentBubba14_ScreenActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    LedUp();
}

void AgentBubba14_ScreenActor::LedUp() {
    LevelActor::CheckIfSoundOnAndPlay(blueLedSound.get());
    GameObject* led = nullptr;
    // An empty order or an index without its LED lights nothing.
    if (doorActor && !doorActor->correctOrder.empty()) {
        const auto& order = doorActor->correctOrder;
        // The remainder makes the hint start over: with the order 1, 3, 0, 2 the taps light LEDs
        // 1, 3, 0 and 2, and the fifth tap gives 4 % 4 = 0 and LED 1 again.
        int index = order[static_cast<size_t>(touchCounter) % order.size()];
        if (index >= 0 && static_cast<size_t>(index) < ledList.size()) led = ledList[static_cast<size_t>(index)].get();
    }
    Ref<GameObject> ledRef = led;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([ledRef] { agentbubba::SetShown(ledRef.get(), true); });
    s.AppendInterval(0.8f);
    s.AppendCallback([this, ledRef] {
        agentbubba::SetShown(ledRef.get(), false);
        // The screen takes the next tap only after the LED has gone out, and the counter moves on
        // even when no LED was found.
        if (relatedInteractableActor) relatedInteractableActor->interactable = true;
        ++touchCounter;
    });
}

}  // namespace game
