// The family portrait on the sofa: the father, the mother and the girl, all three without their
// noses, which the baby has pulled off and dropped on the carpet below.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/Family18.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Index i ties together a person's two looks, the face position and the placed nose, so the three
// arrays must keep the same length and people and faces the same order.
void BuildFamily18() {
    LevelScreen s = BeginLevel("family18_sofa");
    auto* level = s.level->AddComponent<game::Family18>();
    // The source sits on the same object as Family18, which finds it with GetComponent to stop the
    // sad tune at the win.
    auto* music = s.level->AddComponent<AudioSource>();
    music->clip = Sound("family18_sad_tune", 4.0f);
    music->loop = true;
    Picture(s.root, "Sofa", {0, 150}, {1000, 420}, false);
    const char* people[] = {"Dad", "Mom", "Girl"};
    const Vector2 faces[] = {{-330, 420}, {0, 460}, {330, 380}};
    const Vector2 floor[] = {{-300, -600}, {280, -520}, {20, -800}};
    for (int i = 0; i < 3; ++i) {
        auto face = Looks(s.root, {std::string(people[i]) + "Sad", std::string(people[i]) + "Happy"}, faces[i], {260, 300});
        level->sad.push_back(face[0]);
        level->happy.push_back(face[1]);
        // OnNose recognises a face by "nosePlaced" in its name, so the prefix must stay. For i = 0
        // this is nosePlaced1 at (-330, 400), 20 below the centre of the face.
        GameObject* placed = Hitbox(Picture(s.root, "nosePlaced" + std::to_string(i + 1), faces[i] + Vector2{0, -20}, {90, 90}));
        // Only the image is switched off: the object stays active so that its collider can still
        // meet a dragged nose. OnNose turns the image and the button on.
        placed->GetComponent<Image>()->SetEnabled(false);
        auto* button = placed->AddComponent<game::ButtonExtended>();
        button->interactable = false;
        level->nosesPlaced.push_back(button);
    }
    for (int i = 0; i < 3; ++i) {
        GameObject* nose = Picture(s.root, "Nose" + std::to_string(i + 1), floor[i], {90, 90});
        Draggable(nose);
        // The order here needn't match the faces: OnNose compares no numbers, so Nose1 also fits
        // nosePlaced3.
        level->noses.push_back(Emitter(nose));
    }

    level->happyAudio = Sound("family18_happy", 1.5f);
    level->burunAudio = Sound("family18_honk", 0.3f);
}

}  // namespace

// The presses come after all three drags because the buttons can't be pressed before. Each press
// stays down until the lift, so the third one finds the other two held.
void RegisterFamily18(SceneRegistry& registry) {
    registry.Register("Family18", BuildFamily18);
    // A nose on each face, then all three held at once.
    content::RegisterSolution("Family18",
                              "drag Nose1 nosePlaced1\ndrag Nose2 nosePlaced2\ndrag Nose3 nosePlaced3\n"
                              "press nosePlaced1\npress nosePlaced2\npress nosePlaced3\n"
                              "wait 0.3\nlift\n");
}

}  // namespace stories
