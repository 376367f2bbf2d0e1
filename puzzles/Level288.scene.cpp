// A sleepy man at a kitchen table: a closed closet on the wall, a cold kettle and an empty cup.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level288.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// A draggable thing with a trigger emitter, hidden until the level shows it.
game::TriggerEmitter* Carried288(Transform* parent, const char* name, Vector2 at, Vector2 size) {
    // The object is hidden last, after the drag and the emitter are in place, and the returned
    // emitter is what the level keeps to show it later.
    GameObject* go = Picture(parent, name, at, size);
    Draggable(go);
    game::TriggerEmitter* emitter = Emitter(go);
    go->SetActive(false);
    return emitter;
}

void BuildLevel288() {
    LevelScreen s = BeginLevel("level288_kitchen");
    auto* level = s.level->AddComponent<game::Level288>();
    // Placed on the level's own object, because Drink looks there for the source it has to stop.
    puzzles::scene::QuietSource(s.level, "level288_yawn", 2.0f, true)->playOnAwake = true;
    GameObject* face = Target(s.root, "FaceSad", {0, 550}, {360, 360});
    // This tag is what the full cup's emitter checks for; without it the cup could not be drunk.
    face->SetTag("Enemy");
    level->faceSad = face;
    level->faceHappy = Picture(s.root, "FaceHappy", {0, 550}, {360, 360}, false);
    level->faceHappy->SetActive(false);
    // An invisible point 90 below the centre of the face, where the full cup moves while it
    // shrinks.
    level->mouth = Group(s.root, "Mouth", {0, 460}, {20, 20})->transform();
    Picture(s.root, "Table", {0, -550}, {1000, 300}, false);
    level->closetClosed = puzzles::scene::PressButton(s.root, "ClosetClosed", {-330, 60}, {320, 320});
    level->closetOpen = Picture(s.root, "ClosetOpen", {-330, 60}, {320, 320}, false);
    level->closetOpen->SetActive(false);
    level->cattleOff = puzzles::scene::PressButton(s.root, "KettleCold", {330, -300}, {240, 260});
    GameObject* cup = Target(s.root, "Cup", {0, -330}, {160, 160});
    // Coffee and hot kettle pour on contact with this tag and ignore other colliders.
    cup->SetTag("Player");
    level->cup = cup;
    // Placed within the closet's area, so it seems to stand inside once the door opens.
    level->coffee = Carried288(s.root, "Coffee", {-330, 40}, {140, 180});
    // Same place and size as KettleCold, so the swap after heating looks like one kettle changing.
    level->cattleOn = Carried288(s.root, "KettleHot", {330, -300}, {240, 260});
    // Matches the empty cup's place and size for the same reason.
    level->cupFull = Carried288(s.root, "CupFull", {0, -330}, {160, 160});
    level->closetSound = Sound("level288_closet", 0.5f);
    level->fillSound = Sound("level288_fill", 1.0f);
    level->drinkSound = Sound("level288_sip", 1.0f);
}

}  // namespace

void RegisterLevel288(SceneRegistry& registry) {
    registry.Register("Level288", BuildLevel288);
    // The waits follow the level's timing: the hot kettle appears 2 s after the press, and 1.2 s
    // lets the full cup's 1 s pulse finish before it is dragged.
    content::RegisterSolution("Level288",
                              "tap ClosetClosed\ntap KettleCold\ndrag Coffee Cup\nwaitfor KettleHot\ndrag KettleHot Cup\n"
                              "waitfor CupFull\nwait 1.2\ndrag CupFull FaceSad\n");
}

}  // namespace stories
