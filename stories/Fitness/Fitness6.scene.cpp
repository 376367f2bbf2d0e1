// A yoga evening in the living room: the girl sits on her mat at the bottom, a scented candle
// stands on the low table beside her, and the television sits on a cabinet with a drawer at the
// top of the screen. A box of matches, long used up, lies on the table.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Fitness/Fitness6.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildFitness6() {
    LevelScreen s = BeginLevel("fitness6_livingroom");
    Picture(s.root, "Girl", {-200, -450}, {360, 480}, false);
    auto faces = Looks(s.root, {"GirlFace", "GirlFaceHappy"}, {-200, -280}, {130, 130});
    Picture(s.root, "Table", {280, -560}, {360, 160}, false);
    Picture(s.root, "Candle", {280, -420}, {90, 140}, false);
    GameObject* matches = Hitbox(Picture(s.root, "matches", {160, -470}, {120, 70}));
    Draggable(matches);

    Picture(s.root, "Cabinet", {0, 350}, {700, 260}, false);
    GameObject* tv = Picture(s.root, "TV", {0, 700}, {560, 360});
    tv->GetComponent<Image>()->SetColor({0.3f, 0.3f, 0.3f, 1});
    GameObject* shut = Picture(s.root, "DrawerShut", {0, 300}, {300, 100});
    GameObject* open = Picture(s.root, "DrawerOpen", {0, 270}, {300, 160}, false);
    GameObject* lighter = Hitbox(Picture(open->transform(), "lighter", {40, 0}, {60, 110}));
    Draggable(lighter);
    open->SetActive(false);

    // The level's own object is the wick of the candle; the flame shows on it.
    RectTransform* wick = s.level->rectTransform();
    wick->SetAnchoredPosition({280, -330});
    wick->SetSizeDelta({60, 60});
    GameObject* flame = Picture(s.level->transform(), "Flame", {0, 30}, {60, 90}, false);
    flame->SetActive(false);
    Emitter(s.level);

    auto* level = s.level->AddComponent<game::Fitness6>();
    level->openDrawerAudio = Sound("fitness6_drawer", 0.5f);
    level->openTVAudio = Sound("fitness6_tv", 0.8f);
    level->drawer1 = shut->AddComponent<game::ButtonExtended>();
    level->drawer2 = open;
    level->face1 = faces[0];
    level->face2 = faces[1];
    level->tv = tv->AddComponent<game::ButtonExtended>();
}

}  // namespace

void RegisterFitness6(SceneRegistry& registry) {
    registry.Register("Fitness6", BuildFitness6);
    content::RegisterSolution("Fitness6",
                              "tap DrawerShut\n"
                              "drag lighter 820,630\n");
}

}  // namespace stories
