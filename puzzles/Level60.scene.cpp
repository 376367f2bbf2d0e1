// Three dice lie on a table, showing one, three and four: every one of them should show six.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "puzzles/Level60.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel60() {
    LevelScreen s = BeginLevel("level60_table");
    auto* level = s.level->AddComponent<game::Level60>();
    // Shake looks for its sound with GetComponent, so the source belongs on the object that holds
    // the level component.
    puzzles::scene::QuietSource(s.level, "level60_rattle", 1.0f);
    const char* faces[] = {"Die1", "Die3", "Die4"};
    for (int i = 0; i < 3; ++i) {
        // The dice stand 300 apart around the centre: x is -300, 0 and 300 for Dice1, Dice2 and
        // Dice3.
        GameObject* die = Picture(s.root, "Dice" + std::to_string(i + 1), {-300.0f + 300.0f * i, 0}, {220, 220}, false);
        // Object names count the dice, not their faces: Dice2 starts on Die3 and Dice3 on Die4.
        die->GetComponent<Image>()->SetSprite(Sprite::Named(faces[i], 220, 220));
        level->zars.push_back(die->GetComponent<Image>());
    }
    // One sprite serves all three dice, as Shake sets the same one on each.
    level->zar6 = Sprite::Named("Die6", 220, 220);
}

}  // namespace

void RegisterLevel60(SceneRegistry& registry) {
    registry.Register("Level60", BuildLevel60);
    content::RegisterSolution("Level60", "shake\n");
}

}  // namespace stories
