// Before the prom at Regina's: Regina on the left under the hair dryer, water still dripping
// from her hair, its switch on the wall beside her; Megan on the right, wet from the rain; the
// shelf at the top and a brush on the dressing table at the bottom.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates15.h"
#include "stories/PromDates/PromDatesScene.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::promdates;

// Builds the bedroom and fills the level's references. Things that appear later are created here
// in place, hidden or switched off, and the handlers swap them in. The names DraggableAirDryer and
// DraggableBrush are compared in those handlers, so renaming either object makes its drop ignored.
void BuildPromDates15() {
    LevelScreen s = BeginLevel("promdates15_bedroom");
    auto* level = s.level->AddComponent<game::PromDates15>();
    Picture(s.root, "Shelf", {0, 760}, {700, 60}, false);
    // Stays hidden while Regina uses the dryer; the switch press swaps it in for AirDryerWorking,
    // and from then on it can be dragged.
    level->airDryerShelf = Hidden(Piece(s.root, "DraggableAirDryer", {-150, 840}, {200, 140}));
    level->airDryerShelf2 = Hidden(Picture(s.root, "AirDryerShelf2", {-150, 840}, {200, 140}, false));

    GameObject* regina = Group(s.root, "Regina", {-270, 50}, {360, 760});
    level->regina = regina->transform();
    Picture(regina->transform(), "ReginaBody", {0, -120}, {320, 520}, false);
    auto faces = Looks(regina->transform(), {"ReginaFaceHappy", "ReginaFaceUnHappy", "ReginaFaceHappier"}, {0, 220}, {170, 180});
    level->reginaFaceHappy = faces[0], level->reginaFaceUnHappy = faces[1], level->reginaFaceHappier = faces[2];
    level->reginaHairNormal = Hidden(Picture(regina->transform(), "ReginaHairNormal", {0, 280}, {230, 200}, false));
    level->reginaHairDrying = Picture(regina->transform(), "ReginaHairDrying", {0, 280}, {230, 200}, false);
    GameObject* messy = Hidden(Picture(regina->transform(), "ReginaHairMessy", {0, 280}, {260, 220}, false));
    level->reginaHairMessy = messy;
    // The zone is a child of the messy hair, so it is out of reach until that hair is shown and
    // brushing cannot come before the switch.
    level->hairMessyEmitter = Emitter(Zone(messy->transform(), "HairMessySpot", {}, {240, 200}));
    auto arms = Looks(regina->transform(), {"ReginaArmDrying", "ReginaArmIdle"}, {140, 60}, {120, 260});
    level->reginaArmDrying = arms[0], level->reginaArmIdle = arms[1];
    GameObject* drops = Group(regina->transform(), "ReginaDrops", {0, 160}, {240, 80});
    // The x offsets come out as -80, 0 and 80: one drop in the middle and one to each side.
    for (int i = 0; i < 3; ++i) {
        GameObject* drop = Picture(drops->transform(), "ReginaDrop" + std::to_string(i + 1),
                                   {-80.0f + 80.0f * static_cast<float>(i), 0}, {24, 36}, false);
        Off(drop);
        // Both lists grow in the same pass, which keeps image i and group i on the same drop.
        level->waterDropsRegina.emplace_back(ImageOf(drop));
        level->waterDropsCanvasGroupsRegina.emplace_back(Faded(drop, 1.0f));
    }
    // Regina's centre is at 50 and the drops are 160 above it, so the middle drop falls from 210
    // to this mark at -60, a distance of 270.
    level->waterDropsTarget = Mark(s.root, "DropsFloor", {-270, -60});

    level->airDryerWorking = Picture(s.root, "AirDryerWorking", {-470, 380}, {200, 140}, false);
    GameObject* air = Picture(s.root, "Airlines", {-350, 360}, {120, 80}, false);
    level->airlines = Off(air);
    level->airlinesCanvasGroup = Faded(air, 1.0f);

    GameObject* sw = Picture(s.root, "DryerSwitch", {-470, 620}, {110, 130});
    level->dryerSwitch = sw->AddComponent<game::ButtonExtended>();
    // Yellow starts on and red off to match the running dryer; the press handler reads the yellow
    // image as the switch's state.
    level->yellowSwitch = ImageOf(Picture(sw->transform(), "YellowSwitch", {}, {90, 110}, false));
    level->redSwitch = Off(Picture(sw->transform(), "RedSwitch", {}, {90, 110}, false));

    GameObject* megan = Group(s.root, "Megan", {280, 50}, {360, 760});
    Picture(megan->transform(), "MeganBody", {0, -120}, {320, 520}, false);
    level->meganEmitter = Emitter(Zone(megan->transform(), "MeganSpot", {0, 100}, {320, 560}));
    auto mFaces = Looks(megan->transform(), {"MeganSadFace", "MeganHappyFace"}, {0, 220}, {170, 180});
    level->meganSadFace = mFaces[0], level->meganHappyFace = mFaces[1];
    auto hair = Looks(megan->transform(), {"MeganHairNormal", "MeganHairDrying"}, {0, 280}, {230, 200});
    level->meganHairNormal = hair[0], level->meganHairDrying = hair[1];
    auto arm1 = Looks(megan->transform(), {"MeganArm1Sad", "MeganArm1Happy"}, {-150, 0}, {90, 260});
    auto arm2 = Looks(megan->transform(), {"MeganArm2Sad", "MeganArm2Happy"}, {150, 0}, {90, 260});
    level->meganArm1Sad = arm1[0], level->meganArm1Happy = arm1[1], level->meganArm2Sad = arm2[0], level->meganArm2Happy = arm2[1];
    // The marks start transparent, and Begin fades them in after its 1.5 s wait.
    level->meganWaterMark1 = Faded(Picture(megan->transform(), "MeganWaterMark1", {-60, -40}, {80, 80}, false));
    level->meganWaterMark2 = Faded(Picture(megan->transform(), "MeganWaterMark2", {60, -160}, {80, 80}, false));
    level->meganWaterMark3 = Faded(Picture(megan->transform(), "MeganWaterMark3", {0, 120}, {80, 80}, false));
    level->airDryerMegan = Hidden(Picture(s.root, "AirDryerMegan", {480, 380}, {200, 140}, false));
    GameObject* airM = Picture(s.root, "AirlinesMegan", {370, 360}, {120, 80}, false);
    // Half a turn makes the image's right point left, so its 25-unit moves carry the stream from
    // the dryer at x 480 towards Megan at 280.
    airM->transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    level->airlinesMegan = Off(airM);
    level->airlinesCanvasGroupMegan = Faded(airM, 1.0f);

    Picture(s.root, "DressingTable", {0, -720}, {900, 220}, false);
    level->draggableBrush = Piece(s.root, "DraggableBrush", {0, -660}, {80, 220})->transform();
    // Both marks sit under the same root as the brush because its local position is copied from
    // them. The stroke between them runs 60 right and 60 down.
    level->brushTarget1 = Mark(s.root, "BrushOnHair", {-300, 360});
    level->brushTarget2 = Mark(s.root, "BrushStrokeEnd", {-240, 300});
}

}  // namespace

void RegisterPromDates15(SceneRegistry& registry) {
    registry.Register("PromDates15", BuildPromDates15);
    // The tap has to come first, since it shows both the dryer and the messy hair. The two drags
    // could also be done the other way round.
    content::RegisterSolution("PromDates15",
                              "tap DryerSwitch\n"
                              "waitfor DraggableAirDryer\n"
                              "drag DraggableAirDryer MeganSpot\n"
                              "waitfor HairMessySpot\n"
                              "drag DraggableBrush HairMessySpot\n");
}

}  // namespace stories
