// A crying girl with a wig of long hair and a top hat on the table beside her. The hat turned
// upside down becomes a basket for the hair; filled, it goes back on her head.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level106.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel106() {
    LevelScreen s = BeginLevel("level106_room");
    GameObject* girl = Picture(s.root, "Girl", {-220, 250}, {500, 900}, false);
    Zone(s.root, "GirlHead", {-220, 600}, {300, 200});
    Picture(s.root, "Table", {250, -650}, {500, 200}, false);
    GameObject* hat = Picture(s.root, "Hat", {250, -500}, {300, 240});
    auto* hatButton = hat->AddComponent<game::ButtonExtended>();
    Emitter(hat);
    hat->GetComponent<BoxCollider2D>()->SetEnabled(false);
    GameObject* hair = Picture(s.root, "Hair", {-220, 650}, {360, 260});
    hair->GetComponent<Image>()->SetColor(Color(1, 1, 1, 0.9f));
    Emitter(hair);
    auto* hairDrag = Draggable(hair);
    GameObject* filled = Picture(s.root, "HatWithHair", {250, -500}, {300, 300});
    Draggable(filled);
    auto* filledEmitter = Emitter(filled);
    filled->SetActive(false);
    GameObject* smile = Group(s.root, "SmileSound");
    smile->AddComponent<AudioSource>()->clip = Sound("level106_smile", 1.0f);
    smile->GetComponent<AudioSource>()->playOnAwake = true;
    smile->SetActive(false);
    s.level->AddComponent<AudioSource>()->clip = Sound("level106_cry", 2.0f);

    auto* level = s.level->AddComponent<game::Level106>();
    level->girl = girl->GetComponent<Image>();
    level->girlBald = Sprite::Named("GirlBald", 500, 900);
    level->girlHappy = Sprite::Named("GirlHappy", 500, 900);
    level->hat = hatButton;
    level->hair = hairDrag;
    level->hatWithHair = filledEmitter;
    level->smileSound = smile;
}

}  // namespace

void RegisterLevel106(SceneRegistry& registry) {
    registry.Register("Level106", BuildLevel106);
    // The hat is turned half round by a finger passing under its middle from right to left.
    content::RegisterSolution("Level106",
                              "drag 910,460 670,440 0.8\ndrag Hair Hat\nwaitfor HatWithHair\ndrag HatWithHair GirlHead\n");
}

}  // namespace stories
