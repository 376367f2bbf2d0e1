// The garden: Jack and his girl cat at the top, the boy cat at the bottom left, and three
// perfume bottles, green, blue and pink, on the bench below.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates16.h"
#include "stories/PromDates/PromDatesScene.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::promdates;

// Lays out the garden and fills the level's references, with the alternative looks made up front
// and hidden or faded until a handler needs them. The names BoyCat and those of the three bottles
// are compared in the handlers, so they must stay as spelled.
void BuildPromDates16() {
    LevelScreen s = BeginLevel("promdates16_garden");
    auto* level = s.level->AddComponent<game::PromDates16>();
    GameObject* jack = Group(s.root, "Jack", {-330, 480}, {300, 640});
    auto jackLooks = Looks(jack->transform(), {"JackSad", "JackHappy"}, {}, {300, 640});
    level->jackSad = jackLooks[0], level->jackHappy = jackLooks[1];
    auto arm1 = Looks(jack->transform(), {"JackArm1", "JackArm1Win"}, {-130, 0}, {90, 260});
    auto arm2 = Looks(jack->transform(), {"JackArm2", "JackArm2Win"}, {130, 0}, {90, 260});
    level->jackArm1 = arm1[0], level->jackArm1Win = arm1[1], level->jackArm2 = arm2[0], level->jackArm2Win = arm2[1];
    level->jackArm22Win = Hidden(Picture(jack->transform(), "JackArm22Win", {150, 60}, {90, 120}, false));
    // An empty group serves as a mark for the end of the blue bottle's flight.
    level->jackBottlePosition = Group(s.root, "JackHand", {-180, 480});
    level->jackBlueSmell = Faded(Picture(s.root, "JackBlueSmell", {-300, 700}, {260, 200}, false));

    // Her three pictures share one centre, so swapping them reads as one cat changing her mood.
    level->girlCat = Picture(s.root, "GirlCat", {300, 420}, {260, 240}, false);
    level->girlCatAttack = Hidden(Picture(s.root, "GirlCatAttack", {300, 420}, {300, 260}, false));
    level->girlCatHappy = Hidden(Picture(s.root, "GirlCatHappy", {300, 420}, {260, 240}, false));
    // This is 80 to the left of her start. With the boy cat placed at 60 she stops 160 from him,
    // and the hearts at 140 sit midway.
    level->girlCatHappyTarget = Group(s.root, "GirlCatHappyTarget", {220, 420});
    // The zone hangs on the root and not on a cat picture, so hiding that picture in a swap does
    // not take the zone with it.
    level->girlCatEmitter = Emitter(Zone(s.root, "GirlCatSpot", {300, 420}, {260, 240}));
    level->boyCatTarget = Group(s.root, "BoyCatTarget", {60, 420});
    level->hearts = Faded(Picture(s.root, "Hearts", {140, 620}, {360, 200}, false));

    GameObject* boy = Picture(s.root, "BoyCat", {-250, -320}, {240, 220});
    // The level reaches the boy cat's object through this emitter; the events it listens to come
    // from the girl cat's zone and the perfume zone.
    level->boyCatEmitter = Emitter(boy);
    Draggable(boy);
    auto faces = Looks(boy->transform(), {"BoyCatNormalFace", "BoyCatSadFace", "BoyCatHappyFace"}, {60, 50}, {100, 90});
    level->boyCatNormalFace = faces[0], level->boyCatSadFace = faces[1], level->boyCatHappyFace = faces[2];
    // As a child of the boy cat the zone moves with him, so he can be sprayed wherever he has been
    // left.
    level->perfumeEmitter = Emitter(Zone(boy->transform(), "BoyCatPerfumeSpot", {0, 0}, {200, 180}));
    level->perfumeTargetCat = Hidden(Picture(boy->transform(), "PerfumeSpraying", {170, 60}, {90, 150}, false));
    level->perfumeGreenCat = Faded(Picture(boy->transform(), "PerfumeGreenSpray", {60, 40}, {160, 120}, false));
    level->perfumeBlueCat = Faded(Picture(boy->transform(), "PerfumeBlueSpray", {60, 40}, {160, 120}, false));
    level->perfumePinkCat = Faded(Picture(boy->transform(), "PerfumePinkSpray", {60, 40}, {160, 120}, false));
    level->smellCloudGreen = Hidden(Picture(boy->transform(), "SmellCloudGreen", {0, 130}, {260, 120}, false));
    level->smellCloudBlue = Hidden(Picture(boy->transform(), "SmellCloudBlue", {0, 130}, {260, 120}, false));
    level->smellCloudPink = Hidden(Picture(boy->transform(), "SmellCloudPink", {0, 130}, {260, 120}, false));

    Picture(s.root, "Bench", {0, -800}, {900, 160}, false);
    level->perfumeBottleGreen = Piece(s.root, "DraggablePerfumeGreen", {-300, -740}, {90, 150});
    GameObject* blue = Piece(s.root, "DraggablePerfumeBlue", {0, -740}, {90, 150});
    level->perfumeBottleBlue = blue;
    // The drag component is kept besides the object because the winning branch turns it off before
    // the bottle flies to Jack.
    level->draggablePerfumeBottleBlue = blue->GetComponent<game::DraggableItem>();
    level->perfumeBottlePink = Piece(s.root, "DraggablePerfumePink", {300, -740}, {90, 150});
}

}  // namespace

void RegisterPromDates16(SceneRegistry& registry) {
    registry.Register("PromDates16", BuildPromDates16);
    // The cloud appears once the 1 s spray has ended and the bottle is home, so waiting for it
    // lets the spray finish before he is dragged to her.
    content::RegisterSolution("PromDates16",
                              "drag DraggablePerfumeBlue BoyCatPerfumeSpot\n"
                              "waitfor SmellCloudBlue\n"
                              "drag BoyCat GirlCatSpot\n");
}

}  // namespace stories
