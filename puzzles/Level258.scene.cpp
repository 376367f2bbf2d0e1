// A kitchen: a wall cupboard above, a dishwasher counter below, and on the table between them
// three clean plates and three dirty ones.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level258.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The lists of placed pictures are filled in index order, and Level258 relies on that: picture i
// appears for plate number i + 1 to be put away, whichever plate that is.
void BuildLevel258() {
    LevelScreen s = BeginLevel("level258_kitchen");
    auto* level = s.level->AddComponent<game::Level258>();
    level->woman = Picture(s.root, "Woman", {-380, -50}, {280, 620}, false)->GetComponent<Image>();
    level->womanHappySprite = Sprite::Named("WomanHappy", 280, 620);

    // The open cupboard and counter hold the shelves the plates are dropped on.
    GameObject* cupboardOpen = Picture(s.root, "CupboardOpen", {100, 600}, {800, 460}, false);
    // The tag is what sorts the plates: clean ones react to Player and dirty ones to Enemy, so
    // these two must agree with Level258::Start.
    Zone(cupboardOpen->transform(), "CupboardShelf", {0, 0}, {760, 400})->SetTag("Player");
    GameObject* counterOpen = Picture(s.root, "CounterOpen", {100, -650}, {800, 420}, false);
    Zone(counterOpen->transform(), "CounterRack", {0, 0}, {760, 360})->SetTag("Enemy");
    // i = 0, 1, 2 puts the stacks at x = -250, 0 and 250 in both holders.
    for (int i = 0; i < 3; ++i) {
        GameObject* clean = Picture(cupboardOpen->transform(), "CleanStack" + std::to_string(i + 1),
                                    {-250 + i * 250.0f, -80}, {180, 180}, false);
        // Off by itself, so that opening the cupboard around it does not show it; ShowPlaced turns
        // it on.
        clean->SetActive(false);
        level->placedCleanPlates.push_back(clean);
        GameObject* dirty = Picture(counterOpen->transform(), "DirtyStack" + std::to_string(i + 1),
                                    {-250 + i * 250.0f, -60}, {180, 180}, false);
        dirty->SetActive(false);
        level->placedDirtyPlates.push_back(dirty);
    }
    // Both holders start hidden with their zones inside, so a plate finds no place until its door
    // has been opened.
    cupboardOpen->SetActive(false);
    counterOpen->SetActive(false);
    level->closetOpen = cupboardOpen;
    level->counterOpen = counterOpen;
    level->closetClosed = Picture(s.root, "CupboardClosed", {100, 600}, {800, 460}, false);
    // The button is a separate object with the same place and size as the closed picture, which is
    // why Open has to hide both.
    level->closet = puzzles::scene::PressButton(s.root, "CupboardDoor", {100, 600}, {800, 460});
    level->counterClosed = Picture(s.root, "CounterClosed", {100, -650}, {800, 420}, false);
    level->counter = puzzles::scene::PressButton(s.root, "CounterDoor", {100, -650}, {800, 420});

    Picture(s.root, "Table", {150, -10}, {860, 200}, false);
    for (int i = 0; i < 3; ++i) {
        // Clean plates stand at x = -150, -30 and 90 and dirty ones at 230, 350 and 470, so the
        // two groups do not mix.
        GameObject* clean = Hitbox(Picture(s.root, "CleanPlate" + std::to_string(i + 1), {-150 + i * 120.0f, 40}, {110, 110}));
        Draggable(clean);
        level->cleanPlates.push_back(Emitter(clean));
        GameObject* dirty = Hitbox(Picture(s.root, "DirtyPlate" + std::to_string(i + 1), {230 + i * 120.0f, 40}, {110, 110}));
        Draggable(dirty);
        level->dirtyPlates.push_back(Emitter(dirty));
    }
    // openSound belongs to the counter and openSound2 to the cupboard, as Start pairs them.
    level->openSound = Sound("level258_counter", 0.5f);
    level->openSound2 = Sound("level258_cupboard", 0.5f);
    level->smileSound = Sound("level258_smile", 0.8f);
}

}  // namespace

void RegisterLevel258(SceneRegistry& registry) {
    registry.Register("Level258", BuildLevel258);
    // One clean plate put away makes room for one dirty plate, three times.
    content::RegisterSolution("Level258",
                              "tap CupboardDoor\ntap CounterDoor\n"
                              "drag CleanPlate1 CupboardShelf\ndrag DirtyPlate1 CounterRack\n"
                              "drag CleanPlate2 CupboardShelf\ndrag DirtyPlate2 CounterRack\n"
                              "drag CleanPlate3 CupboardShelf\ndrag DirtyPlate3 CounterRack\n");
}

}  // namespace stories
