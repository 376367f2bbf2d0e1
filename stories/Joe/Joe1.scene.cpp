// Joe's bedroom at dawn, curtains drawn, Joe asleep. A swipe across the window opens the curtain
// and gets him up; the jacket from the wardrobe, the hat from the floor and the crossbow from the
// wall go on him in that order.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Joe/Joe1.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildJoe1() {
    LevelScreen s = BeginLevel("joe1_bedroom");
    GameObject* window = Picture(s.root, "Window", {-230, 560}, {420, 480});
    window->GetComponent<Image>()->SetColor(Color(0.3f, 0.3f, 0.42f, 1.0f));
    // The curtains open on a sideways swipe of at least 150 px, either way.
    Swipes(window, -45.0f, 45.0f, 150.0f);
    auto* swipe = Swipes(window, 135.0f, 225.0f, 150.0f);

    GameObject* bed = Picture(s.root, "Bed", {180, -80}, {600, 380}, false);
    GameObject* sleep = Picture(s.root, "SleepFX", {330, 190}, {160, 160}, false);
    GameObject* crossbow = Picture(s.root, "Crossbow", {250, 420}, {240, 120});

    // Joe up: his body carries the spots where the clothes go, so nothing fits him in bed.
    GameObject* body = Picture(s.root, "JoeBody", {-150, -150}, {260, 560}, false);
    Zone(body->transform(), "jacketTrig", {0, 60}, {200, 240});
    Zone(body->transform(), "crossbowTrig", {0, -130}, {220, 150});
    GameObject* head = Picture(s.root, "JoeHead", {-150, 200}, {180, 180}, false);
    Zone(head->transform(), "hatTrig", {0, 50}, {160, 120});
    body->SetActive(false);
    head->SetActive(false);
    GameObject* joeJacket = Picture(s.root, "JoeJacket", {-150, -90}, {280, 330}, false);
    joeJacket->SetActive(false);
    GameObject* joeHat = Picture(s.root, "JoeHat", {-150, 290}, {200, 110}, false);
    joeHat->SetActive(false);
    GameObject* bolt = Picture(s.root, "Bolt", {-60, -250}, {200, 40}, false);
    bolt->SetActive(false);

    Picture(s.root, "Wardrobe", {330, -560}, {380, 620}, false);
    GameObject* jacket = Picture(s.root, "Jacket", {300, -540}, {200, 260});
    Draggable(jacket);
    GameObject* door = Picture(s.root, "WardrobeDoor", {430, -560}, {180, 620}, false);
    GameObject* hat = Picture(s.root, "Hat", {-380, -680}, {170, 110});
    Draggable(hat);
    Draggable(crossbow);

    auto* level = s.level->AddComponent<game::Joe1>();
    auto* snore = s.level->AddComponent<AudioSource>();
    snore->clip = Sound("joe1_snore", 2.5f);
    snore->loop = true;
    level->window = swipe;
    level->curtainAudio = Sound("joe1_curtain", 0.8f);
    level->sleepFX = sleep;
    level->bed = bed->GetComponent<Image>();
    level->bedEmptySprite = Sprite::Named("BedEmpty", 600, 380);
    level->joe = {body, head};
    level->jacket = Emitter(jacket);
    level->jacketFront = door;
    level->joeJacket = joeJacket;
    level->hat = Emitter(hat);
    level->joeHat = joeHat;
    level->crossbow = Emitter(crossbow);
    level->joeBody = body->GetComponent<Image>();
    level->joeWithCrossbow = Sprite::Named("JoeWithCrossbow", 260, 560);
    level->arrow = bolt;
}

}  // namespace

void RegisterJoe1(SceneRegistry& registry) {
    registry.Register("Joe1", BuildJoe1);
    content::RegisterSolution("Joe1",
                     "swipe Window right\n"
                     "waitfor JoeBody\n"
                     "drag Jacket jacketTrig\n"
                     "waitfor JoeJacket\n"
                     "drag Hat hatTrig\n"
                     "waitfor JoeHat\n"
                     "drag Crossbow crossbowTrig\n");
}

}  // namespace stories
