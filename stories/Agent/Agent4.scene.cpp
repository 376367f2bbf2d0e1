// A surveillance wall: a strip of photographs runs right to left behind a viewing window, one
// photo a plate with an empty slot for a digit. The getaway car parked below stops and restarts
// the strip; the loose 9 lies beside it.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/Agent4.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildAgent4() {
    LevelScreen s = BeginLevel("agent4_wall");
    auto* level = s.level->AddComponent<game::Agent4>();
    // The strip's x runs from the screen's left edge: its centre is there.
    GameObject* strip = Group(s.root, "Strip", {-540, 300}, {10, 10});
    // Seven places round the loop; the plate with the slot starts right of the window.
    constexpr int kPlaces = 7;
    const float spacing = level->resOffset / kPlaces;
    for (int i = 0; i < kPlaces; ++i) {
        const float x = 950.0f + spacing * static_cast<float>(i);
        const float wrapped = x >= level->resOffset ? x - level->resOffset : x;
        if (i == 0) {
            GameObject* plate = Picture(strip->transform(), "Plate", {wrapped, 0}, {300, 400}, false);
            Zone(plate->transform(), "nineTrig", {0, 0}, {120, 160});
            level->items.push_back(plate->rectTransform());
            GameObject* placed = Picture(strip->transform(), "NineSnapped", {wrapped, 0}, {100, 140}, false);
            placed->SetActive(false);
            level->items.push_back(placed->rectTransform());
            level->nineSnapped = placed->rectTransform();
        } else {
            level->items.push_back(
                Picture(strip->transform(), "Photo" + std::to_string(i), {wrapped, 0}, {300, 400}, false)->rectTransform());
        }
    }
    Picture(s.root, "Window", {-40, 300}, {700, 480}, false);

    GameObject* car = Picture(s.root, "Car", {-200, -550}, {460, 240});
    car->AddComponent<game::ButtonExtended>();
    GameObject* nine = Picture(s.root, "Nine", {300, -550}, {100, 140});
    Emitter(nine);
    Draggable(nine)->SetEnabled(false);

    auto* engineSound = s.level->AddComponent<AudioSource>();
    engineSound->clip = Sound("agent4_engine", 2.0f);
    engineSound->loop = true;
    engineSound->playOnAwake = false;
    level->carAudio = engineSound;
    level->nine = nine->GetComponent<game::TriggerEmitter>();
    level->car = car->GetComponent<game::ButtonExtended>();
}

}  // namespace

void RegisterAgent4(SceneRegistry& registry) {
    registry.Register("Agent4", BuildAgent4);
    // Stop the strip, the 9 into its slot; then stop and go until the slot stands in the window.
    content::RegisterSolution("Agent4",
                              "tap Car\n"
                              "drag Nine nineTrig\n"
                              "while Agent4\n"
                              "tap Car\n"
                              "wait 0.3\n"
                              "tap Car\n"
                              "wait 0.2\n"
                              "end\n");
}

}  // namespace stories
