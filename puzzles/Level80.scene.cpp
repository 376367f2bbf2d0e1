// A hungry cat in a kitchen, a cold can of food on the table and a stove that is off.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "puzzles/Level80.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Level80 gets references to these objects but looks up further components on them itself, so the
// cat and the can each need a DraggableItem, and the cat and the knob an AudioSource.
void BuildLevel80() {
    LevelScreen s = BeginLevel("level80_kitchen");
    auto* level = s.level->AddComponent<game::Level80>();
    GameObject* stove = Picture(s.root, "Stove", {250, -450}, {480, 420}, false);
    level->ocak = stove->GetComponent<Image>();
    level->ocakBurn = Sprite::Named("StoveLit", 480, 420);
    GameObject* plate = Zone(s.root, "HotPlate", {250, -300}, {300, 120});
    level->ocakTrigger = plate->GetComponent<BoxCollider2D>();
    // Off at the start, so a can dragged here before the knob is tapped does not start the warming
    // timer.
    level->ocakTrigger->SetEnabled(false);
    Button* knob = puzzles::scene::TapButton(s.root, "StoveKnob", {250, -600}, {120, 120});
    puzzles::scene::QuietSource(knob->gameObject(), "level80_knob", 0.4f);
    level->ocakBtn = knob;
    GameObject* cat = Picture(s.root, "Cat", {-280, -350}, {380, 420});
    Draggable(cat);
    // This source is used in two ways: Meow looks it up on the cat to play it, and Warmed stops it
    // through kediAudioSource.
    level->kediAudioSource = puzzles::scene::QuietSource(cat, "level80_meow", 1.0f);
    level->cat = cat->GetComponent<Image>();
    level->catSmile = Sprite::Named("CatSmile", 380, 420);
    level->catMouth = Group(s.root, "CatMouth", {-250, -300}, {20, 20})->transform();
    GameObject* mouse = Picture(s.root, "Mouse", {250, -150}, {120, 90}, false);
    // Hidden until Warmed shows it just above the hot plate and moves it from {250, -150} to
    // CatMouth at {-250, -300}.
    mouse->SetActive(false);
    level->mouse = mouse->transform();
    // Starts clear of the hot plate: the can spans y from 150 to 350 and the plate from -360 to
    // -240, so it has to be dragged there.
    GameObject* can = Picture(s.root, "Can", {0, 250}, {160, 200});
    Draggable(can);
    level->canTrigger = Emitter(can);
    level->can = can->GetComponent<Image>();
    level->can1 = Sprite::Named("Can", 160, 200);
    level->can2 = Sprite::Named("CanWarm", 160, 200);
    Picture(s.root, "Table", {0, 100}, {600, 120}, false);
}

}  // namespace

void RegisterLevel80(SceneRegistry& registry) {
    registry.Register("Level80", BuildLevel80);
    // The knob comes first because it enables the hot plate. The mouse becomes active only in
    // Warmed, so waiting for it also waits out the two seconds of heating.
    content::RegisterSolution("Level80", "tap StoveKnob\ndrag Can HotPlate\nwaitfor Mouse\n");
}

}  // namespace stories
