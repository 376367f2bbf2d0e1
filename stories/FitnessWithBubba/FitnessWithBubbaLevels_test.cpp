// What every level of the story relies on, one row per level: the fields each actor reads, once
// the level has started.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaLevelTest.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"
#include "stories/FitnessWithBubba/PhotoMachineActor.h"
#include "stories/FitnessWithBubba/PrinterOutputActor.h"
#include "testkit/SceneReferences.h"

namespace {

using fitnesswithbubbatest::FitnessWithBubbaLevelTest;
using testkit::LevelOf;
using testkit::ReferenceSet;
namespace fwb = game::fitnesswithbubba;

void Add(ReferenceSet& to, ReferenceSet more) { to.insert(to.end(), more.begin(), more.end()); }

// The drop target of the touchable object on the actor's scene object.
bool HasTarget(const engine::Component& actor) {
    auto* object = actor.GetComponent<game::InteractibleObjectActor>();
    return object && object->targetObject;
}

ReferenceSet Level1() {
    ReferenceSet r;
    {
        auto& l = LevelOf<fwb::PhotoMachineActor>();
        auto* photo = l.printerOutput ? l.printerOutput->GetComponent<game::InteractibleObjectActor>() : nullptr;
        Add(r, {REF(flashImage), REF(printerOutput), REF(relatedLevelTaskOfficer), REF(audioSource), REF(printerAudio),
                {"machine's target", HasTarget(l)},
                {"the photo starts held in the machine", photo && !photo->interactable},
                {"the photo has a rectangle", l.printerOutput && l.printerOutput->rectTransform()}});
    }
    {
        auto& l = LevelOf<fwb::PrinterOutputActor>();
        Add(r, {REF(pictureBubbaHead), REF(printerOutputImage), REF(bubbaSitting), REF(bubbaStanding),
                REF(bubbaHeadScene1_2), REF(bubbaHeadScene3), REF(bubbaStandingTargetPos), REF(cindySadMouth),
                REF(cindyHappyMouth), REF(cindyArm1), REF(cindyArm2), REF(cindyHead1), REF(cindyHead2),
                REF(photoStick), REF(bubbaHaah), REF(bubbaWow), {"photo's target", HasTarget(l)}});
    }
    return r;
}

TEST_F(FitnessWithBubbaLevelTest, EverySceneSetsItsReferences) {
    testkit::ExpectScenesSetTheirReferences({Level1}, [&](int level) { Open(level); });
}

}  // namespace
