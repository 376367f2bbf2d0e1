// The painted floor of a temple: four by four tiles, the captain on the top left one, the door on
// the bottom right. Some tiles are painted red, blue or brown; rings of paint lie on others.
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/SwipeableItem.h"
#include "stories/CaptainMary/CaptainMary19.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using Cell = game::CaptainMary19::Vector2Int;

// Cell centres lie 220 apart, which leaves a gap of 10 between tiles of 210. Rows count downwards
// while y grows upwards, hence the minus: {0, 0} lands at (-330, 330) and {3, 3} at (330, -330).
Vector2 CaptainMary19Tile(Cell c) { return {-330.0f + 220.0f * c.x, 330.0f - 220.0f * c.y}; }

// The level's Start reads posesArray and mary, so both have to be filled before it runs.
void BuildCaptainMary19() {
    LevelScreen s = BeginLevel("captainmary19_temple");
    Transform* root = s.level->transform();
    auto* level = s.level->AddComponent<game::CaptainMary19>();
    level->blueCircles = {{0, 1}};
    level->redCircles = {{2, 0}};
    level->brownCircles = {{0, 2}};
    level->blues = {{3, 0}};
    level->reds = {{0, 1}, {3, 1}, {2, 2}, {1, 3}};
    level->browns = {{1, 1}, {2, 3}};
    // Tiles must be added in ToVec order, because Start turns each index in posesArray back into a
    // cell the same way. Sixteen entries fill the four by four table exactly.
    for (int i = 0; i < 16; ++i) {
        const Cell c = game::CaptainMary19::ToVec(i);
        const std::string n = std::to_string(c.x) + std::to_string(c.y);
        auto has = [c](const std::vector<Cell>& cells) {
            for (const Cell& k : cells)
                if (k == c) return true;
            return false;
        };
        // No cell is in two of the paint lists, so the order of these tests does not matter. The
        // cell goes into the name, as in TileRed01 for {0, 1}.
        const char* paint = has(level->reds) ? "TileRed" : has(level->blues) ? "TileBlue" : has(level->browns) ? "TileBrown" : "Tile";
        GameObject* tile = Picture(root, std::string(paint) + n, CaptainMary19Tile(c), {210, 210}, false);
        level->posesArray.emplace_back(tile->rectTransform());
        const char* ring = has(level->redCircles) ? "RingRed" : has(level->blueCircles) ? "RingBlue" : has(level->brownCircles) ? "RingBrown" : nullptr;
        if (ring) Picture(tile->transform(), std::string(ring) + n, {0, 0}, {150, 150}, false);
    }
    Picture(root, "Door", {330, -680}, {200, 240}, false);
    // The winning slide ends here, at the door's own centre, 350 below the bottom row.
    level->end = Group(root, "DoorWay", {330, -680})->rectTransform();

    level->blue = Sprite::Named("captainmary19_mary_blue");
    level->red = Sprite::Named("captainmary19_mary_red");
    level->brown = Sprite::Named("captainmary19_mary_brown");
    GameObject* mary = Picture(root, "Mary", CaptainMary19Tile({0, 0}), {160, 200});
    // She starts in blue, so the blue ring gives her nothing until she has worn another colour. A
    // first swipe down to {0, 1} therefore meets the red tile in blue and fails.
    mary->GetComponent<Image>()->SetSprite(level->blue);
    // Right, up, left, down.
    Swipes(mary, -45.0f, 45.0f, 60.0f);
    // These calls follow the order of the directions in Start, which pairs options by index;
    // swapping two of them would swap the moves.
    Swipes(mary, 45.0f, 135.0f, 60.0f);
    Swipes(mary, 135.0f, 225.0f, 60.0f);
    // From -135 to -45 is the same as 225 to 315, the quarter the other three leave open.
    level->mary = Swipes(mary, -135.0f, -45.0f, 60.0f);
    level->expPrefab = PicturePrefab("PaintPuff", {220, 220});
    level->exp2Prefab = PicturePrefab("Blast", {400, 400});
    level->expAudio = Sound("captainmary19_blast", 1.0f);
    level->winAudio = Sound("captainmary19_door", 1.0f);
    level->changeAudio = Sound("captainmary19_splash", 0.5f);
    level->slideAudio = Sound("captainmary19_slide", 0.5f);
}

}  // namespace

// The cells visited are {1, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 2} and {3, 3}; she turns red on the
// second and needs that colour on the fourth. Each wait of 0.7 s outlasts the 0.5 s slide, during
// which swiping is off.
void RegisterCaptainMary19(SceneRegistry& registry) {
    registry.Register("CaptainMary19", BuildCaptainMary19);
    // Along the top to the red ring, down past the blue tile, through the red one to the door.
    content::RegisterSolution("CaptainMary19",
                              "swipe Mary right\nwait 0.7\n"
                              "swipe Mary right\nwait 0.7\n"
                              "swipe Mary down\nwait 0.7\n"
                              "swipe Mary right\nwait 0.7\n"
                              "swipe Mary down\nwait 0.7\n"
                              "swipe Mary down\n");
}

}  // namespace stories
