/*
 * Lets lines be pulled between dots and wins when all dots have exactly two line ends and the
 * middle dot is far enough from y 0. A press creates the line kept in curLine, Update moves its
 * end with the pointer, and the release ties it to a hovered dot or destroys it. The hover flags
 * set by enter and exit events tell the release where it ended.
 */
#include "puzzles/Level265_2.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/Line.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level265_2::Start() {
    dotConnections.assign(dots.size(), 0);
    isHovering.assign(dots.size(), false);
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
        if (!dots[i]) continue;
        ButtonExtended* dot = dots[i].get();
        dot->onEnter.AddListener([this, i, dot] {
            isHovering[i] = true;
            Debug::Log("hovering " + dot->gameObject()->name());
        });
        dot->onExit.AddListener([this, i, dot] {
            isHovering[i] = false;
            Debug::Log("not hovering " + dot->gameObject()->name());
        });
        dot->onPress.AddListener([this, i] { Pressed(i); });
        dot->onRelease.AddListener([this, i] { Released(i); });
    }
}

void Level265_2::Pressed(int dot) {
    // Limits starting only: a full dot can still receive a line and reach 3. Counts don't go down,
    // so the test for exactly 2 in Update then fails for good.
    if (dotConnections[dot] > 1) return;
    Line* line = Instantiate(linePrefab, transform());
    if (!line) return;
    curLine = line->Init(canvas.get());
    curLine->startTarget = dots[dot]->transform();
    curLine->SetEndPosToMouse();
}

void Level265_2::Released(int dot) {
    if (!curLine) return;
    for (int other = 0; other < static_cast<int>(dots.size()); ++other) {
        if (other == dot || !isHovering[other]) continue;
        puzzles::Snap();
        ++dotConnections[dot];
        ++dotConnections[other];
        curLine->endTarget = dots[other]->transform();
        // Letting go of the reference keeps Update from moving the finished line.
        curLine = nullptr;
        return;
    }
    Destroy(curLine->gameObject());
    curLine = nullptr;
}

void Level265_2::Update() {
    if (over) return;
    if (Input::GetMouseButton(0) && curLine) curLine->SetEndPosToMouse();
    for (int connections : dotConnections)
        if (connections != 2) return;
    // The distance counts up or down: with a bound of 100, -99 returns and -100 goes on to win.
    if (!midDot || std::abs(midDot->anchoredPosition().y) < midDotMinY) return;
    over = true;
    if (auto* drag = midDot->GetComponent<DraggableItem>()) drag->SetEnabled(false);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game
