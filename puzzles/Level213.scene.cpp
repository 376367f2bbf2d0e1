// A football pitch: four players up the field, each turned by a tap, a ball at the first
// player's feet and the goal at the top.
#include <cmath>
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level213.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// A player facing four ways a quarter turn apart, the right way toward `next`; where the ball
// goes for each way: `next` for the right one, else 300 pixels out.
struct Setup {
    game::ButtonExtended* button;
    std::vector<float> angles;
    std::vector<Ref<Transform>> targets;
};

// Makes one player's button and its four aim markers. Index k means the same way in angles and in
// targets, and right is the k that points at next.
Setup Player(Transform* parent, int n, Vector2 at, Vector2 next, int right) {
    Setup p;
    p.button = puzzles::scene::PressButton(parent, "Player" + std::to_string(n), at, {160, 160});
    const Vector2 d = next - at;
    const float toward = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    for (int k = 0; k < 4; ++k) {
        // Counts quarter turns from the right way. Player 1 looks along (600, 350), about 30.3
        // degrees; with right = 1 the angles are about -59.7, 30.3, 120.3 and 210.3.
        const float a = toward + 90.0f * static_cast<float>(k - right);
        p.angles.push_back(a);
        // The right marker sits exactly on the next spot, so the ball arrives there; the others
        // lie 300 from the player along their angle.
        const Vector2 out = k == right ? next : at + Vector2(std::cos(a * Mathf::Deg2Rad), std::sin(a * Mathf::Deg2Rad)) * 300.0f;
        // Players are numbered from 1 and aims from 0, as in Player2Aim0; the tests look markers
        // up by these names.
        p.targets.push_back(Group(parent, "Player" + std::to_string(n) + "Aim" + std::to_string(k), out, {40, 40})->transform());
    }
    // Starting at angle 0 makes right the number of taps a player needs.
    p.button->transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, p.angles[0]));
    return p;
}

void BuildLevel213() {
    LevelScreen s = BeginLevel("level213_pitch");
    auto* level = s.level->AddComponent<game::Level213>();
    // Four players in passing order, then the goal, which is the fourth player's next spot.
    const Vector2 spots[] = {{-300, -600}, {300, -250}, {-300, 150}, {300, 500}, {0, 800}};
    Picture(s.root, "Goal", spots[4], {400, 150}, false);
    // No entry is 0, so no player starts out facing the right way.
    const int right[] = {1, 2, 3, 1};
    Setup p[4];
    for (int i = 0; i < 4; ++i) p[i] = Player(s.root, i + 1, spots[i], spots[i + 1], right[i]);
    level->player1Button = p[0].button;
    level->player1zAngles = p[0].angles;
    level->player1Targets = p[0].targets;
    // Must be the same number that was passed to Player, since that decided which angle points at
    // the next spot.
    level->player1RightIndex = right[0];
    level->player2Button = p[1].button;
    level->player2zAngles = p[1].angles;
    level->player2Targets = p[1].targets;
    level->player2RightIndex = right[1];
    level->player3Button = p[2].button;
    level->player3zAngles = p[2].angles;
    level->player3Targets = p[2].targets;
    level->player3RightIndex = right[2];
    level->player4Button = p[3].button;
    level->player4zAngles = p[3].angles;
    level->player4Targets = p[3].targets;
    level->player4RightIndex = right[3];
    // Just below the first player; Level213 takes this as the place to return to after a miss.
    level->ball = Picture(s.root, "Ball", spots[0] + Vector2(0, -110), {70, 70}, false);
    level->btnGo = puzzles::scene::TapButton(s.root, "Kick", {250, -820}, {260, 140});
    level->playerTurnSound = Sound("level213_turn", 0.2f);
    level->ballMoveSound = Sound("level213_kick", 0.3f);
    level->goalSound = Sound("level213_goal", 1.5f);
}

}  // namespace

void RegisterLevel213(SceneRegistry& registry) {
    registry.Register("Level213", BuildLevel213);
    // One, two, three and one taps, matching the right indices, and then the kick.
    content::RegisterSolution("Level213",
                              "tap Player1\ntap Player2\ntap Player2\ntap Player3\ntap Player3\ntap Player3\n"
                              "tap Player4\ntap Kick\n");
}

}  // namespace stories
