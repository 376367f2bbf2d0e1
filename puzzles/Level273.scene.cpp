// A tired man at his desk on a Thursday; a tear-off calendar and a wall clock hang behind him.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/Level273.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The order in which pictures are made decides what covers what, and the Friday page must end up
// under the Thursday one.
void BuildLevel273() {
    LevelScreen s = BeginLevel("level273_office");
    Picture(s.root, "Clock", {300, 550}, {360, 360}, false);
    GameObject* hand = Picture(s.root, "MinuteHand", {300, 550}, {150, 24});
    // With the pivot at the left end, the angle set by Level273 swings the hand around the middle
    // of the clock instead of around its own centre.
    hand->rectTransform()->SetPivot({0, 0.5f});
    // Level273::Awake looks for this button on yelkovan itself, so it has to sit on the hand.
    hand->AddComponent<game::ButtonExtended>();
    auto* clock = puzzles::scene::QuietSource(hand, "level273_tick", 1.0f, true);
    auto* level = s.level->AddComponent<game::Level273>();
    level->yelkovan = hand->transform();
    level->ses = clock;
    Picture(s.root, "Calendar", {-280, 480}, {360, 460}, false);
    // Thursday on top, Friday beneath, then the weekend that stays.
    const char* days[] = {"Friday", "Thursday"};
    // Friday is made first and so is covered by Thursday. Inserting at the front turns the list
    // round again: pages ends as Thursday, Friday.
    for (const char* day : days) {
        GameObject* page = Picture(s.root, std::string("Page") + day, {-280, 450}, {320, 380});
        // The angles 45 to 135 lie around straight up, so the upward swipes of 250 in the solution
        // count.
        level->pages.insert(level->pages.begin(), Swipes(page, 45, 135, 100));
    }
    GameObject* ripped = Picture(s.root, "PageRipped", {-300, -850}, {240, 280}, false);
    // Alpha 0 hides the sheet until a page is torn, and Torn reads this colour as the end of its
    // fade.
    ripped->GetComponent<Image>()->SetColor({1, 1, 1, 0});
    level->pageRipped = ripped->GetComponent<Image>();
    auto guy = Looks(s.root, {"GuySad", "GuyHappy"}, {0, -350}, {500, 700});
    level->guySad = guy[0];
    level->guyHappy = guy[1];
    level->ses2 = Sound("level273_rip", 0.5f);
}

}  // namespace

void RegisterLevel273(SceneRegistry& registry) {
    registry.Register("Level273", BuildLevel273);
    // Thursday has to go first because it lies over Friday; the second swipe brings the count to
    // 2.
    content::RegisterSolution("Level273", "swipe PageThursday up 250\nswipe PageFriday up 250\n");
}

}  // namespace stories
