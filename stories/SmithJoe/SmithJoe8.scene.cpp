// A study. Above the fireplace hangs an empty frame for a torn picture whose three pieces lie
// about the floor, askew. A bookcase stands in front of a hidden door; a vase and a book sit on the
// side table. The pieces on their own places slide the bookcase aside and the door can be opened.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe/SmithJoe8.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoe8() {
    LevelScreen s = BeginLevel("smithjoe8_study");
    Transform* root = s.level->transform();
    auto* level = s.level->AddComponent<game::SmithJoe8>();
    Picture(root, "Fireplace", {0, 80}, {520, 360}, false);
    GameObject* door = Picture(root, "Door", {330, -80}, {260, 560});
    GameObject* doorOpen = Picture(root, "DoorOpen", {330, -80}, {260, 560}, false);
    doorOpen->SetActive(false);
    GameObject* shelf = Picture(root, "Bookcase", {330, -80}, {360, 700});
    GameObject* shelfSpot = Group(root, "BookcaseAside", {-100, -80});

    Picture(root, "SideTable", {-380, -330}, {240, 40}, false);
    GameObject* vase = Picture(root, "Vase", {-430, -230}, {90, 160});
    GameObject* crack = Picture(vase->transform(), "VaseCrack", {0, 0}, {60, 100}, false);
    crack->SetActive(false);
    GameObject* shards = Picture(root, "VaseShards", {-430, -330}, {140, 50}, false);
    shards->SetActive(false);
    GameObject* book = Picture(root, "Book", {-320, -290}, {120, 40});
    GameObject* bookOpen = Picture(root, "BookOpen", {-320, -290}, {200, 40}, false);
    bookOpen->SetActive(false);

    const float placeX[] = {-160.0f, 0.0f, 160.0f};
    const Vector2 pieceAt[] = {{-150, -620}, {50, -780}, {290, -640}};
    const float tilt[] = {25.0f, -20.0f, 15.0f};
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i + 1);
        GameObject* place = Zone(root, "place" + n, {placeX[i], 450}, {140, 300});
        level->places.push_back(place);
    }
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i + 1);
        // Crumpled on the floor; flattened out once picked up.
        GameObject* piece = Picture(root, "Piece" + n, pieceAt[i], {100, 215});
        piece->GetComponent<Image>()->SetSprite(Sprite::Named("Piece" + n, 130, 280));
        piece->transform()->SetLocalEulerAngles({0, 0, tilt[i]});
        Picture(piece->transform(), "Piece" + n + "Art", {}, {130, 280}, false);
        level->pieces.push_back(Emitter(piece));
        level->puzzles.push_back(Draggable(piece));
    }
    GameObject* frame = Picture(root, "Frame", {0, 450}, {540, 380}, false);

    level->frame = frame;
    level->vase = vase->AddComponent<game::ButtonExtended>();
    level->crack = crack;
    level->vase2 = {shards};
    level->book1 = book->AddComponent<game::ButtonExtended>();
    level->book2 = {bookOpen};
    level->shelf = shelf->rectTransform();
    level->shelfTarget = shelfSpot->rectTransform();
    level->door1 = door->AddComponent<game::ButtonExtended>();
    level->door1->interactable = false;
    level->door2 = doorOpen;
    level->vazoBreakAudio = Sound("smithjoe8_vase_break", 0.8f);
    level->bookOpenAUdio = Sound("smithjoe8_book_open", 0.5f);
    level->shelfSlideAudio = Sound("smithjoe8_shelf_slide", 1.0f);
    level->doorOpenAudio = Sound("smithjoe8_door_open", 0.8f);
}

}  // namespace

void RegisterSmithJoe8(SceneRegistry& registry) {
    registry.Register("SmithJoe8", BuildSmithJoe8);
    // The door takes presses once the bookcase has slid aside.
    content::RegisterSolution("SmithJoe8",
                              "drag Piece1 place1\ndrag Piece2 place2\ndrag Piece3 place3\n"
                              "while SmithJoe8\ntap Door\nend\n");
}

}  // namespace stories
