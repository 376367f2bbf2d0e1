// The bathroom. The baby sits crying in the bathtub at the bottom, under a red heat sign; the
// shower pipe runs up the wall on the right without its head, which lies on the floor at the
// left; two taps sit on the tiles above the tub, the red hot one and the blue cold one.
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/Family12.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFamily12() {
    LevelScreen s = BeginLevel("family12_bathroom");
    auto* level = s.level->AddComponent<game::Family12>();
    Picture(s.root, "Bathtub", {0, -560}, {900, 420}, false);
    auto baby = Looks(s.root, {"BabyCrying", "BabySmiling"}, {-60, -420}, {260, 260});
    auto mom = Looks(s.root, {"MomWorried", "MomHappy"}, {-360, 60}, {280, 560});
    GameObject* sign = Picture(s.root, "HeatSign", {-60, -120}, {200, 200}, false);
    auto shower = Looks(s.root, {"ShowerWall", "ShowerLong"}, {330, 80}, {160, 900});
    Zone(s.root, "showerTrig", {330, 500}, {140, 140});
    GameObject* water = Picture(s.root, "Water", {200, -200}, {200, 560}, false);
    water->SetActive(false);
    GameObject* hot = Picture(s.root, "TapHot", {60, -260}, {120, 120});
    GameObject* cold = Picture(s.root, "TapCold", {250, -260}, {120, 120});
    GameObject* head = Picture(s.root, "ShowerHead", {-340, -820}, {160, 120});
    Draggable(head);
    for (int i = 0; i < 3; ++i) {
        GameObject* cloud = Picture(s.root, "Steam" + std::to_string(i + 1),
                                    {-300.0f + 300.0f * static_cast<float>(i), 300.0f - 150.0f * static_cast<float>(i % 2)},
                                    {520, 360}, false);
        cloud->GetComponent<Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
        level->extraClouds.push_back(cloud->GetComponent<Image>());
    }

    level->babySmileAudio = Sound("family12_baby_smile", 1.0f);
    level->waterAudio = Sound("family12_water", 2.0f);
    level->muslukAudio = Sound("family12_tap", 0.4f);
    level->cryAudio = Sound("family12_baby_cry", 3.0f);
    level->showerHead = Emitter(head);
    level->showerWall = shower[0];
    level->showerLong = shower[1];
    level->water = water;
    level->buttonWrong = hot->AddComponent<game::ButtonExtended>();
    level->buttonRight = cold->AddComponent<game::ButtonExtended>();
    level->heatSign = sign->GetComponent<Image>();
    level->sad = {baby[0], mom[0]};
    level->happy = {baby[1], mom[1]};
}

}  // namespace

void RegisterFamily12(SceneRegistry& registry) {
    registry.Register("Family12", BuildFamily12);
    // The head on its holder, then the cold tap.
    content::RegisterSolution("Family12",
                              "drag ShowerHead showerTrig\n"
                              "waitfor ShowerLong\n"
                              "tap TapCold\n");
}

}  // namespace stories
