/*
 * Sends out apples at random intervals and counts the catches down to zero. Start runs Apples as a
 * coroutine; each apple reports its click to Caught, which changes the count through SetCatchReq
 * and so refreshes the question. Reaching zero sets gameOver, which stops both the spawning and
 * the counting.
 */
#include "puzzles/Level7.h"

#include "base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/Strings.h"
#include "puzzles/Level7_Apple.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level7::Start() {
    // Fetched before the coroutine starts, because Apples measures the screen with it.
    rt = GetComponent<RectTransform>();
    StartCoroutine(Apples());
    ShowQuestion();
}

void Level7::SetCatchReq(int value) {
    _catchReq = value;
    ShowQuestion();
}

void Level7::ShowQuestion() {
    if (!questionTextField) return;
    const std::string* text = Strings::TryGet("question_" + puzzles::CurrentLevelLocal());
    // Without a text for this level the bare "{0}" is used, so the question shows just the number,
    // such as 5.
    Strings::SetText(questionTextField.get(), base::Format(text ? *text : std::string("{0}"), _catchReq), true);
}

Routine Level7::Apples() {
    while (!gameOver) {
        const bool falling = Random::Range(0.0f, 1.0f) <= 0.5f;
        const float width = rt ? rt->rect().width : 1080.0f;
        const float height = rt ? rt->rect().height : 1920.0f;
        const float x = Random::Range(150.0f, width - 150.0f);
        // The start is 150 beyond the edge: at a height of 1920, 1110 for a falling apple and
        // -1110 for a rising one.
        const float y = falling ? height / 2.0f + 150.0f : -(height / 2.0f) - 150.0f;
        GameObject* go = Instantiate(static_cast<const Prefab&>(applePrefab), transform());
        // Named for what it does, so that a player's script can tell the two apart.
        go->SetName(falling ? "FallingApple" : "RisingApple");
        go->rectTransform()->SetAnchoredPosition({x, y});
        if (auto* apple = go->GetComponent<Level7_Apple>()) apple->Init(falling)->Clicked.AddListener(
            [this, falling] { Caught(falling); }, {.owner = lifeToken()});
        const float pause = Random::Range(0.5f, 1.5f);
        co_await WaitForSeconds{pause};
    }
}

void Level7::Caught(bool falling) {
    // Apples already in flight can still be clicked after the win and must not count.
    if (gameOver) return;
    // From 5, one rising apple gives 6, and then six falling ones are needed.
    SetCatchReq(_catchReq + (falling ? -1 : 1));
    if (_catchReq != 0) return;
    gameOver = true;
    puzzles::WinByOwnEffect(*this, correctPrefab, puzzles::At(*this, transform()));
}

}  // namespace game
