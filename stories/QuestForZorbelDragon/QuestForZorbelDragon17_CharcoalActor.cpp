/*
 * Builds one tween sequence that carries the charcoal to four wall points in turn, reveals a dirt
 * mark at each, brings it home and then tells the dragon to spray.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_CharcoalActor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_WaterDragonActor.h"

namespace game {

bool QuestForZorbelDragon17_CharcoalActor::ReferencesSet() const {
    return agentbubba::AllSet(ref1, ref2, ref3, ref4, waterDragon, coalSmearSound) && dirtObjects.size() >= 4 &&
           std::all_of(dirtObjects.begin(), dirtObjects.end(), [](const Ref<GameObject>& d) { return bool(d); });
}

void QuestForZorbelDragon17_CharcoalActor::Start() {
    InteractableObjectsActorAbstract::Start();
    // Recorded before any movement, since CharcoalAnim returns the charcoal here.
    startPoint = transform()->position();
}

void QuestForZorbelDragon17_CharcoalActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    CharcoalAnim();
}

void QuestForZorbelDragon17_CharcoalActor::CharcoalAnim() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(coalSmearSound.get()); });
    const Ref<Transform> points[] = {ref1, ref2, ref3, ref4};
    // The moves take 0.2 + 3 x 0.3 = 1.1 s and the four shakes 4 s, so smearing lasts 5.1 s.
    for (size_t i = 0; i < 4; ++i) {
        s.Append(agentbubba::MoveTo(transform(), points[i].get(), i == 0 ? 0.2f : 0.3f));
        s.Append(Tweens::ShakePosition(transform(), 1.0f, 10.0f, 10, 90.0f, false, false));
        // The index is captured by value because the callback runs long after the loop has ended.
        s.AppendCallback([this, i] {
            if (i < dirtObjects.size()) agentbubba::SetShown(dirtObjects[i].get(), true);
        });
    }
    s.AppendCallback([this] {
        if (coalSmearSound) coalSmearSound->Stop();
    });
    s.Append(Tweens::Move(transform(), startPoint, 0.4f));
    // Spraying waits for the 0.4 s trip home, so it starts 5.5 s after the tap.
    s.AppendCallback([this] {
        if (waterDragon) waterDragon->Spray();
    });
    charcoalSequence = s;
}

}  // namespace game
