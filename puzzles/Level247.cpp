/*
 * Wins when every bowl holds exactly three objects of one name. The bowls' triggers keep
 * bowlContents up to date, and an entering object also has ScheduleCheck restart a one-second
 * wait, after which CheckWin runs. An object leaving is only erased, so a waiting check judges the
 * bowls as they are when it runs.
 */
#include "puzzles/Level247.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level247::Start() {
    Physics2D::SetGravity({0.0f, -9.81f});
    Debug::Log("gravity: (" + std::to_string(Physics2D::gravity().x) + ", " + std::to_string(Physics2D::gravity().y) +
               ")");
    bowlContents.assign(bowls.size(), {});
    for (std::size_t i = 0; i < bowls.size(); ++i) {
        if (!bowls[i]) continue;
        bowls[i]->OnTriggerEnter2d.AddListener([this, i](Collider2D& other) {
            bowlContents[i].insert(other.gameObject());
            ScheduleCheck();
        });
        bowls[i]->OnTriggerExit2d.AddListener([this, i](Collider2D& other) { bowlContents[i].erase(other.gameObject()); });
    }
}

void Level247::ScheduleCheck() {
    // Contacts at 0 and 0.6 seconds thus give a single check, at 1.6.
    if (lastCheckWinCoroutine) StopCoroutine(lastCheckWinCoroutine);
    lastCheckWinCoroutine = ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
        lastCheckWinCoroutine = {};
        // Every new contact schedules a check: a level already won must not win again.
        if (CheckWin() && !puzzles::Won()) puzzles::WinByEffect(*this, puzzles::Under(*this));
    });
}

bool Level247::CheckWin() {
    for (const std::set<GameObject*>& bowl : bowlContents) {
        if (static_cast<int>(bowl.size()) != kPerBowl) return false;
        // The size is known to be three here, so begin() points at a real item.
        const std::string& first = (*bowl.begin())->name();
        for (GameObject* item : bowl)
            if (item->name() != first) return false;
    }
    return true;
}

}  // namespace game
