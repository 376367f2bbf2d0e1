// The mugshot corner of the police station: the height chart on the wall, the new inmate in the
// middle facing the camera, the camera's button at the bottom. A sideways swipe on him turns
// him to show his profile; the two photos grow over a dark screen at the end.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "stories/Prison/Prison1.h"
#include "stories/Prison/PrisonKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildPrison1() {
    LevelScreen s = BeginLevel("prison1_mugshot");
    Picture(s.root, "HeightChart", {0, 250}, {900, 1100}, false);
    GameObject* guy1 = Picture(s.root, "Guy1", {0, 100}, {420, 900});
    GameObject* guy2 = Picture(s.root, "Guy2", {0, 100}, {420, 900});
    guy2->SetActive(false);
    GameObject* cam = Picture(s.root, "Camera", {0, -720}, {260, 200});
    GameObject* hand1 = Picture(s.root, "Hand1", {90, -800}, {120, 120}, false);
    hand1->SetActive(false);
    GameObject* hand2 = Picture(s.root, "Hand2", {120, 80}, {120, 120}, false);
    hand2->SetActive(false);
    GameObject* dark = Picture(s.root, "Darkness2", {}, {kWidth, kHeight}, false);
    dark->GetComponent<Image>()->SetColor({0, 0, 0, 0.7f});
    dark->SetActive(false);
    GameObject* photo = Picture(dark->transform(), "Photo", {-230, 200}, {400, 520}, false);
    GameObject* photo2 = Picture(dark->transform(), "Photo2", {230, -200}, {400, 520}, false);
    GameObject* flash = Picture(s.root, "Flash", {}, {kWidth, kHeight}, false);
    flash->GetComponent<Image>()->SetColor({1, 1, 1, 0});

    auto* level = s.level->AddComponent<game::Prison1>();
    level->swoshAudio = Sound("prison1_swosh", 0.4f);
    level->photoAudio = Sound("prison1_photo", 0.6f);
    level->darkness2 = dark->GetComponent<Image>();
    level->photo = photo->transform();
    level->photo2 = photo2->transform();
    level->flash = flash->GetComponent<Image>();
    level->cam = cam->AddComponent<game::ButtonExtended>();
    // He turns with a sideways swipe, either way.
    level->guy1 = game::prison::SwipesBothWays(guy1, 45.0f, 100.0f);
    level->guy2 = game::prison::SwipesBothWays(guy2, 45.0f, 100.0f);
    level->hand1 = hand1;
    level->hand2 = hand2;
}

}  // namespace

void RegisterPrison1(SceneRegistry& registry) {
    registry.Register("Prison1", BuildPrison1);
    // The front photo, the turn, then the camera pressed until it takes the side photo (it
    // takes no press while the first flash fades, and none after the second photo).
    content::RegisterSolution("Prison1",
                              "tap Camera\n"
                              "swipe Guy1 left\n"
                              "waitfor Guy2\n"
                              "while Prison1\n"
                              "tap Camera\n"
                              "wait 0.3\n"
                              "end\n");
}

}  // namespace stories
