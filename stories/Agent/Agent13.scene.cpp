// The villain's study: a candlestick on the side table at the left, a tall bookcase in the
// middle hiding a wall safe, and the door's ID scanner high on the left wall.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/Agent13.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildAgent13() {
    LevelScreen s = BeginLevel("agent13_study");
    GameObject* scanner = Picture(s.root, "Screen", {-330, 650}, {220, 180});
    scanner->GetComponent<Image>()->SetEnabled(false);
    Hitbox(scanner);
    Picture(s.root, "Scanner", {-330, 650}, {260, 220}, false);

    GameObject* shut = Picture(s.root, "SafeClosed", {200, 150}, {300, 300});
    GameObject* open = Picture(s.root, "SafeOpen", {200, 150}, {300, 300}, false);
    GameObject* card = Picture(open->transform(), "IdCard", {0, -40}, {150, 100});
    Emitter(card);
    Draggable(card);
    open->SetActive(false);
    GameObject* books = Picture(s.root, "Books", {200, 150}, {520, 900});
    GameObject* aside = Group(s.root, "BooksTarget", {760, 150});

    Picture(s.root, "SideTable", {-330, -560}, {300, 260}, false);
    GameObject* stick = Picture(s.root, "Samdan", {-330, -430}, {80, 320});
    stick->rectTransform()->SetPivot({0.5f, 0.0f});
    auto* turn = stick->AddComponent<game::RotateableItem>();
    turn->Reset();

    auto* level = s.level->AddComponent<game::Agent13>();
    level->idVermeAudio = Sound("agent13_scan", 0.6f);
    level->kasaOpenAudio = Sound("agent13_safe", 0.5f);
    level->slideAudio = Sound("agent13_slide", 1.0f);
    level->samdan = turn;
    level->safeClosed = shut->AddComponent<game::ButtonExtended>();
    level->safeOpen = open;
    level->id = card->GetComponent<game::TriggerEmitter>();
    level->books = books->rectTransform();
    level->booksTarget = aside->rectTransform();
    level->screen = scanner;
}

}  // namespace

void RegisterAgent13(SceneRegistry& registry) {
    registry.Register("Agent13", BuildAgent13);
    // The candlestick over to the left (a quarter turn about its foot); then, once the bookcase
    // has slid aside and uncovered it, the safe and the card up to the scanner.
    content::RegisterSolution("Agent13",
                              "drag 210,820 0,500 0.6\n"
                              "while Agent13\n"
                              "tap SafeClosed\n"
                              "drag IdCard Screen\n"
                              "wait 0.1\n"
                              "end\n");
}

}  // namespace stories
