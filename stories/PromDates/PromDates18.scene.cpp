// The prom's dance floor: a music player with its play button at the top, three couples on the
// floor, Megan in a long skirt at the bottom right, and a banana peel left at the bottom left.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates18.h"
#include "stories/PromDates/PromDatesScene.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::promdates;

// The level component is added before the pictures, so each field can be filled as its part is
// made. Positions are relative to the parent, so whatever belongs to a couple moves with the
// couple's group.
void BuildPromDates18() {
    LevelScreen s = BeginLevel("promdates18_dance_floor");
    auto* level = s.level->AddComponent<game::PromDates18>();
    Picture(s.root, "MusicPlayer", {250, 760}, {420, 260}, false);
    level->playButton = Picture(s.root, "PlayButton", {250, 760}, {140, 140})->AddComponent<game::ButtonExtended>();
    // Starts hidden over the player; at 380 by 220 on 420 by 260 it leaves a rim of 20 on each
    // side.
    level->activeScreen = Hidden(Picture(s.root, "ActiveScreen", {250, 760}, {380, 220}, false));
    GameObject* notes = Group(s.root, "Notes", {250, 560}, {400, 200});
    level->notesCanvasGroup = Faded(notes);
    // The notes stand 130 apart about the group's centre, at x -130, 0 and 130, and share the
    // CanvasGroup of their parent.
    for (int i = 0; i < 3; ++i)
        level->notes.emplace_back(Picture(notes->transform(), "Note" + std::to_string(i + 1),
                                          {-130.0f + 130.0f * static_cast<float>(i), 0}, {70, 90}, false)
                                      ->transform());

    GameObject* dr = Group(s.root, "DerekAndRegina", {-300, -100}, {380, 620});
    level->derekAndRegina = dr;
    // Looks come back in the order of their names, so the indices below depend on this list.
    auto regina = Looks(dr->transform(), {"Regina", "ReginaDown"}, {-90, 0}, {180, 560});
    level->regina = regina[0], level->reginaDown = regina[1];
    Picture(dr->transform(), "Derek", {90, 0}, {180, 600}, false);
    auto derekFaces = Looks(dr->transform(), {"DerekHappyFace", "DerekSadFace"}, {90, 230}, {120, 120});
    level->derekHappyFace = derekFaces[0], level->derekSadFace = derekFaces[1];
    // The look is 560 high about 0 and ends at -280, so a zone centred on -270 covers its lower
    // edge.
    level->reginaFoot = Emitter(Zone(dr->transform(), "ReginaFoot", {-90, -270}, {140, 80}));
    // A bare point under the root, not under the couple, so it stays put when they move: 180 right
    // of their start and 250 above it.
    level->derekAndReginaTarget = Group(s.root, "DerekAndReginaTarget", {-120, 150});

    level->jackAndTiffany = Picture(s.root, "JackAndTiffany", {280, 250}, {380, 560}, false);
    GameObject* ml = Group(s.root, "MeganAndLee", {250, -450}, {380, 600});
    level->meganAndLee = ml;
    auto megan = Looks(ml->transform(), {"Megan", "MeganDown"}, {-90, 0}, {180, 560});
    level->megan = megan[0], level->meganDown = megan[1];
    Picture(ml->transform(), "Lee", {90, 0}, {180, 600}, false);
    auto leeFaces = Looks(ml->transform(), {"LeeHappyFace", "LeeSadFace"}, {90, 230}, {120, 120});
    level->leeHappyFace = leeFaces[0], level->leeSadFace = leeFaces[1];
    // A child of the first Megan look, so it goes out of sight together with that look.
    GameObject* skirt = Picture(megan[0]->transform(), "MeganSkirt", {0, -130}, {170, 300});
    // Pulled up: a swipe upwards.
    level->meganSkirt = Swipes(skirt, 45.0f, 135.0f, 120.0f);

    Piece(s.root, "DraggableBanana", {-420, -820}, {140, 90});
}

}  // namespace

void RegisterPromDates18(SceneRegistry& registry) {
    registry.Register("PromDates18", BuildPromDates18);
    // The steps find objects by the names given above, so renaming MeganSkirt or PlayButton there
    // means changing them here too.
    content::RegisterSolution("PromDates18",
                              "swipe MeganSkirt up 250\n"
                              "tap PlayButton\n");
}

}  // namespace stories
