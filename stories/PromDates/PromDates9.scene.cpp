// The party: the window at the top left, the stereo at the top right with its volume handle low;
// Regina at the top in the middle, Jack in the middle with his headphones on, Brown and Yellow
// standing about at the bottom, and a spare pair of headphones on the floor.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDates9.h"
#include "stories/PromDates/PromDatesScene.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using promdates::Look;
using promdates::Part;

void BuildPromDates9() {
    LevelScreen s = BeginLevel("promdates9_party");
    auto* level = s.level->AddComponent<game::PromDates9>();

    GameObject* window = Picture(s.root, "Window", {-300, 650}, {320, 320}, false);
    level->windowCrack = Look(window->transform(), "WindowCrack", {}, {300, 300}, false);
    Picture(s.root, "Stereo", {330, 560}, {300, 360}, false);
    GameObject* handle = Picture(s.root, "SoundHandle", {430, 480}, {70, 70});
    level->soundHandle = Swipes(handle, 45.0f, 135.0f, 80.0f);
    level->soundHandleTarget = Group(s.root, "SoundHandleTarget", {430, 660})->transform();
    for (int i = 0; i < 3; ++i) {
        GameObject* note = Part(s.root, "Note" + std::to_string(i + 1), {180.0f + 90.0f * i, 800.0f - 40.0f * i}, {60, 80}, false);
        note->transform()->SetLocalScale({0.2f, 0.2f, 1.0f});
        level->notes.emplace_back(note->transform());
    }

    GameObject* regina = Picture(s.root, "Regina", {0, 420}, {220, 420}, false);
    level->reginaNormalFace = Part(regina->transform(), "ReginaNormalFace", {0, 150}, {100, 100}, true);
    level->reginaHappyFace = Part(regina->transform(), "ReginaHappyFace", {0, 150}, {100, 100}, false);

    GameObject* jack = Picture(s.root, "Jack", {0, -120}, {220, 420}, false);
    GameObject* phones = Picture(jack->transform(), "JackHeadphones", {0, 150}, {180, 130});
    level->headphoneButton = phones->AddComponent<game::ButtonExtended>();
    level->jackHeadphoneLeft = Look(phones->transform(), "JackHeadphoneLeft", {-70, 0}, {40, 80}, true);
    level->jackHeadphoneRight = Look(phones->transform(), "JackHeadphoneRight", {70, 0}, {40, 80}, true);
    // Jack's pair, to be dragged once he has taken them off.
    GameObject* jacksPair = Hitbox(Picture(s.root, "draggableHeadphone", {0, 30}, {180, 130}));
    level->draggables.emplace_back(Draggable(jacksPair));
    level->dragHeadphone = jacksPair->GetComponent<Image>();
    level->dragHeadphone->SetEnabled(false);
    level->draggables.emplace_back(Draggable(Hitbox(Picture(s.root, "draggableHeadphone", {0, -780}, {180, 130}))));

    struct Guest {
        const char* name;
        const char* happy;
        const char* target;
        float x;
    };
    for (const Guest g : {Guest{"Brown", "BrownHappy", "BrownHappyTarget", -330},
                          Guest{"Yellow", "YellowHappy", "YellowHappyTarget", 330}}) {
        GameObject* guest = Picture(s.root, g.name, {g.x, -520}, {200, 380}, false);
        game::TriggerEmitter* emitter = Emitter(guest);
        GameObject* happy = Part(s.root, g.happy, {g.x, -520}, {200, 380}, false);
        GameObject* target = Group(s.root, g.target, {g.x, -470});
        const bool brown = g.x < 0;
        (brown ? level->brownEmitter : level->yellowEmitter) = emitter;
        (brown ? level->brown : level->yellow) = guest;
        (brown ? level->brownHappy : level->yellowHappy) = happy;
        (brown ? level->brownHappyTarget : level->yellowHappyTarget) = target;
    }

    level->pickUp = Sound("promdates9_pick_up", 0.3f);
    level->ziplama = Sound("promdates9_ziplama", 0.4f);
    level->laugh = Sound("promdates9_laugh", 1.2f);
}

}  // namespace

void RegisterPromDates9(SceneRegistry& registry) {
    registry.Register("PromDates9", BuildPromDates9);
    // Jack's pair off, then a pair for each of them; the music stays down.
    content::RegisterSolution("PromDates9",
                              "tap JackHeadphones\n"
                              "drag draggableHeadphone Brown\n"
                              "drag draggableHeadphone Yellow\n");
}

}  // namespace stories
