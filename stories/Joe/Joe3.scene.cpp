// A long night street seen from Joe's corner. Scrolled to the right, the street shows the crypt
// door where the vampire hides.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "stories/Joe/Joe3.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildJoe3() {
    LevelScreen s = BeginLevel("joe3_night");
    GameObject* street = Group(s.root, "Street", {}, {kWidth, kHeight});
    // Two screens wide, its left edge on the screen's left edge at the start.
    GameObject* panorama = Picture(street->transform(), "StreetPanorama", {}, {2 * kWidth, kHeight});
    RectTransform* content = panorama->rectTransform();
    content->SetAnchorMin({0.0f, 0.5f});
    content->SetAnchorMax({0.0f, 0.5f});
    content->SetPivot({0.0f, 0.5f});
    content->SetAnchoredPosition({0.0f, 0.0f});
    // Offsets from the panorama's centre (x 1080 of its 2160).
    Picture(panorama->transform(), "Houses", {-560, 120}, {900, 900}, false);
    Picture(panorama->transform(), "Church", {340, 260}, {520, 1100}, false);
    Picture(panorama->transform(), "CryptDoor", {105, -420}, {240, 320}, false);
    Picture(panorama->transform(), "VampireEyes", {105, -360}, {120, 50}, false);
    auto* scroll = street->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    scroll->movementType = MovementType::Clamped;

    Picture(s.root, "Joe", {-380, -700}, {240, 420}, false);
    auto* level = s.level->AddComponent<game::Joe3>();
    level->content = content;
}

}  // namespace

void RegisterJoe3(SceneRegistry& registry) {
    registry.Register("Joe3", BuildJoe3);
    content::RegisterSolution("Joe3", "drag 1000,900 100,900 0.8\n");
}

}  // namespace stories
