/*
 * Runs a board where a press on a free cell loses and a press on the hidden cell wins. Start
 * connects the cells to PlaceX and the hidden cell to Win, while trigger contacts on the hidden
 * cell decide whether it can be pressed. PlaceX shows both marks and the O's line, then fails
 * after a delay and restores the board; Win has no such reset.
 */
#include "puzzles/Level287.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level287::Start() {
    if (oCorner) oCornerPos = oCorner->anchoredPosition();
    for (int i = 0; i < static_cast<int>(btns.size()); ++i)
        if (btns[i]) btns[i]->onPress.AddListener([this, i] { PlaceX(i); });
    if (oTrig && specialBtn) {
        // Something lying on the hidden cell blocks it, and taking it off frees it again.
        oTrig->OnTriggerEnter2d.AddListener([this](Collider2D&) { specialBtn->interactable = false; });
        oTrig->OnTriggerExit2d.AddListener([this](Collider2D&) { specialBtn->interactable = true; });
    }
    if (specialBtn) specialBtn->onPress.AddListener([this] { Win(); });
}

void Level287::SetCells(bool interactable) {
    for (const auto& b : btns)
        if (b) b->interactable = interactable;
}

void Level287::PlaceX(int place) {
    // At least three cells are required because the answer to a centre press uses index 2.
    if (place < 0 || place >= static_cast<int>(btns.size()) || btns.size() < 3) return;
    puzzles::Snap();
    SetCells(false);
    if (hiddenX) {
        hiddenX->transform()->SetPosition(btns[place]->transform()->position());
        hiddenX->SetActive(true);
    }
    // The O answers where it completes a line.
    const int answer = place == 0 ? 2 : 0;
    const std::size_t line = place == 0 ? 1 : 0;
    if (hiddenO) hiddenO->transform()->SetPosition(btns[answer]->transform()->position());
    if (line < lines.size() && lines[line]) lines[line]->SetActive(true);
    if (hiddenO) hiddenO->SetActive(true);
    // The left column needs the corner O as its third mark, so a piece dragged away is put back.
    if (oCorner) oCorner->SetAnchoredPosition(oCornerPos);
    // Leaves the finished line in view for 1 s before the failure.
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        puzzles::FailByEffect(*this, puzzles::Under(*this), [this] {
            if (hiddenO) hiddenO->SetActive(false);
            if (hiddenX) hiddenX->SetActive(false);
            SetCells(true);
            for (const auto& l : lines)
                if (l) l->SetActive(false);
        });
    });
}

void Level287::Win() {
    puzzles::Snap();
    if (specialBtn) specialBtn->interactable = false;
    SetCells(false);
    if (hiddenX && specialBtn) {
        hiddenX->transform()->SetPosition(specialBtn->transform()->position());
        hiddenX->SetActive(true);
    }
    if (lines.size() > 2 && lines[2]) lines[2]->SetActive(true);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game
