// The gorilla squares up to the two lions in the ring. It needs muscle: the pump by its side
// blows both arms up while held, and the turtle, once it has pulled in its head, makes a fine
// helmet. Then the bell starts the fight.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "stories/Tom/Tom25.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The component is added before its fields are filled, so its Start has to run after this function
// for the listeners and start values to be set up.
void BuildTom25() {
    LevelScreen s = BeginLevel("tom25_ring");
    auto* level = s.level->AddComponent<game::Tom25>();
    // The lions land at x 180 and 380, with LionsLost midway between them at 280.
    for (int i = 0; i < 2; ++i)
        level->lions.emplace_back(
            Picture(s.root, "Lion" + std::to_string(i + 1), {180.0f + 200.0f * static_cast<float>(i), 250}, {220, 300}, false));
    GameObject* lionsLost = Picture(s.root, "LionsLost", {280, 120}, {420, 200}, false);
    lionsLost->SetActive(false);
    // Tom25 compares this name when the closed turtle touches something, and the solution script
    // drags to it, so a new name has to be changed in all three places.
    GameObject* gorilla = Target(s.root, "gorilla", {-250, 250}, {340, 480});
    GameObject* armTop = Picture(gorilla->transform(), "ArmTop", {120, 60}, {140, 70}, false);
    GameObject* armBot = Picture(gorilla->transform(), "ArmBot", {120, -60}, {150, 80}, false);
    GameObject* mouth = Picture(gorilla->transform(), "GorillaMouth", {0, 140}, {80, 30}, false);
    GameObject* helmet = Picture(gorilla->transform(), "Helmet", {0, 230}, {180, 90}, false);
    // Tom25 hides nothing in Start, so whatever appears later has to begin inactive here. A helmet
    // left active would count as worn from the outset.
    helmet->SetActive(false);
    GameObject* gorillaLost = Picture(s.root, "GorillaLost", {-250, 100}, {420, 200}, false);
    gorillaLost->SetActive(false);
    GameObject* cloud = Picture(s.root, "FightPoint", {0, 280}, {300, 300}, false);
    GameObject* tom = Picture(s.root, "Tom", {-380, -520}, {200, 280}, false);
    GameObject* face = Picture(tom->transform(), "TomFace", {0, 90}, {140, 120}, false);
    GameObject* pump = Picture(s.root, "ArmButton", {-60, -300}, {200, 200});
    GameObject* open = Picture(s.root, "TurtleOpen", {250, -420}, {220, 160});
    // Shares the open turtle's spot, so the swap happens in place. This is also the position that
    // Tom25 records and returns the turtle to after a loss.
    GameObject* closed = Picture(s.root, "TurtleClosed", {250, -420}, {180, 120});
    // The drag helper and the emitter go on the same object because Tom25 looks up the helper
    // through the emitter.
    Draggable(closed);
    auto* closedRelay = Emitter(closed);
    closed->SetActive(false);
    GameObject* bell = Picture(s.root, "FightButton", {300, -800}, {300, 160});

    // No field links this source to the level: Tom25 fetches it with GetComponent, so it has to
    // sit on the same object.
    auto* pumping = s.level->AddComponent<AudioSource>();
    pumping->clip = Sound("tom25_pump", 0.4f);
    level->gorillaWinAudio = Sound("tom25_gorilla_wins", 1.5f);
    level->turtleAudio = Sound("tom25_turtle", 0.4f);
    level->fightAudio = Sound("tom25_fight", 2.0f);
    level->fallAudio = Sound("tom25_fall", 0.8f);
    level->turtleOpen = open->AddComponent<game::ButtonExtended>();
    level->turtleClosed = closedRelay;
    level->armBtn = pump->AddComponent<game::ButtonExtended>();
    level->armTop = armTop->transform();
    level->armBot = armBot->transform();
    level->helmets = {helmet};
    level->buttonFight = bell->AddComponent<Button>();
    level->fightPoint = cloud->transform();
    level->gorilla = gorilla;
    level->lionsLost = lionsLost;
    level->gorillaLost = gorillaLost;
    level->gorillaMouth = mouth->transform();
    level->tomFace = face->GetComponent<Image>();
    level->tomHappySprite = Sprite::Named("tom25_tom_happy", 140, 120);
}

}  // namespace

void RegisterTom25(SceneRegistry& registry) {
    registry.Register("Tom25", BuildTom25);
    // The closed turtle is inactive until the tap, hence the waitfor. Both arms are full after
    // about 1 s of holding, so 1.3 leaves some 0.3 s to spare.
    content::RegisterSolution("Tom25",
                              "tap TurtleOpen\nwaitfor TurtleClosed\ndrag TurtleClosed gorilla\n"
                              "hold ArmButton 1.3\ntap FightButton\n");
}

}  // namespace stories
