// A crying baby in a pram without wheels, her father beside it, and a toy car with two wheels.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level160.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel160() {
    LevelScreen s = BeginLevel("level160_park");
    auto* level = s.level->AddComponent<game::Level160>();
    level->crySound = Sound("level160_cry", 3.0f);
    // Sits on the same object as the level, because Start and Snap look it up there. It loops, so
    // the crying lasts until Snap stops it.
    auto* cry = s.level->AddComponent<AudioSource>();
    cry->clip = level->crySound;
    cry->loop = true;
    level->smileSound = Sound("level160_giggle", 1.0f);
    level->baba = Picture(s.root, "Father", {-320, 450}, {320, 800}, false)->transform();
    GameObject* pram = Picture(s.root, "Pram", {200, 250}, {500, 400}, false);
    level->bebe = Picture(pram->transform(), "Baby", {0, 60}, {220, 200}, false)->GetComponent<Image>();
    level->bebeHappy = Sprite::Named("BabyHappy", 220, 200);
    level->gozYasi = Picture(pram->transform(), "Tears", {0, 40}, {200, 80}, false);
    // The spots land at x 60 and 340, 140 to either side of the pram's x of 200. Snap tests for
    // the "Player" tag, so either wheel fits either spot.
    for (int i = 0; i < 2; ++i)
        Target(s.root, "WheelSpot" + std::to_string(i + 1), {60.0f + 280.0f * i, 20.0f}, {90, 90})->SetTag("Player");
    GameObject* car = Picture(s.root, "ToyCar", {0, -550}, {560, 240}, false);
    // Children of the car, so their offsets count from it and the wheel places would move along
    // with it.
    level->circle1Pos = Group(car->transform(), "WheelPlace1", {-170, -90}, {10, 10})->transform();
    level->circle2Pos = Group(car->transform(), "WheelPlace2", {170, -90}, {10, 10})->transform();
    const Ref<Transform> places[] = {level->circle1Pos, level->circle2Pos};
    for (int i = 0; i < 2; ++i) {
        GameObject* wheel = Picture(s.root, "Wheel" + std::to_string(i + 1), {0, 0}, {120, 120});
        // The wheels hang under the root, not the car, so they take the place's world position
        // here, the same one LateUpdate keeps giving them.
        wheel->transform()->SetPosition(places[i]->position());
        Draggable(wheel);
        (i == 0 ? level->circle1 : level->circle2) = Emitter(wheel);
    }
    // Decoys: being in items makes them fly back on release. The wheels stay out of this list,
    // since their follow flags already bring them home.
    level->items.push_back(Draggable(Picture(s.root, "Rattle", {-350, -250}, {150, 150})));
    level->items.push_back(Draggable(Picture(s.root, "Ball", {380, -250}, {150, 150})));
}

}  // namespace

void RegisterLevel160(SceneRegistry& registry) {
    registry.Register("Level160", BuildLevel160);
    // Either order would do, as Snap finishes on whichever wheel comes second.
    content::RegisterSolution("Level160", "drag Wheel1 WheelSpot1\ndrag Wheel2 WheelSpot2\n");
}

}  // namespace stories
