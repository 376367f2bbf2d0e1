// A puzzled girl with question marks over her head; upside down, "sad" reads "happy" to her.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "puzzles/Level163.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel163() {
    LevelScreen s = BeginLevel("level163_room");
    auto* level = s.level->AddComponent<game::Level163>();
    // The three girl pictures share one position and size, so fading or swapping them looks like
    // one girl changing.
    level->girlWhiteSad = Picture(s.root, "Girl", {0, -200}, {500, 1000}, false);
    GameObject* red = Picture(s.root, "GirlBlushing", {0, -200}, {500, 1000}, false);
    // Hidden by alpha and left active, because the blush changes only the colour; an inactive
    // picture would stay unseen during the fade.
    red->GetComponent<Image>()->SetColor(Color(1, 1, 1, 0));
    level->girlRedSad = red->GetComponent<Image>();
    GameObject* happy = Picture(s.root, "GirlHappy", {0, -200}, {500, 1000}, false);
    // Inactive until Blushed shows it in place of the red one.
    happy->SetActive(false);
    level->girlRedHappy = happy;
    level->questionsMarks.push_back(Picture(s.root, "Question1", {-150, 450}, {120, 180}, false));
    level->questionsMarks.push_back(Picture(s.root, "Question2", {150, 500}, {120, 180}, false));
    GameObject* bulb = Picture(s.root, "Bulb", {0, 520}, {120, 160}, false);
    // Blushed activates it, which also makes its appearance a sign that the blush ran to the end.
    bulb->SetActive(false);
    level->ampul = bulb->transform();
    // As long as the two-second fade it goes with.
    level->kizarSound = Sound("level163_blush", 2.0f);
    level->ampulSound = Sound("level163_ding", 0.5f);
}

}  // namespace

void RegisterLevel163(SceneRegistry& registry) {
    registry.Register("Level163", BuildLevel163);
    // The orientation is held while waiting, since turning back early would restart the blush.
    content::RegisterSolution("Level163", "orientation PortraitUpsideDown\nwaitfor Bulb\n");
}

}  // namespace stories
