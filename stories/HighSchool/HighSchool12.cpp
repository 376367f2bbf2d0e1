/*
 * Lets dropped girls fill a five-place pyramid from the bottom up. Start ties each girl's drag end
 * to one or two Snap calls, and Snap decides whether she may stand there. They share posDone: a
 * filled row opens the one above it, and filling place 4 leads to the win.
 */
#include "stories/HighSchool/HighSchool12.h"

#include "engine/core/GameObject.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "stories/HighSchool/HighSchoolStage.h"
#include "game/kit/DraggableItem.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace game {

void HighSchool12::Start() {
    // Static because the listeners keep pointers to these lists and run after Start has returned.
    static const std::vector<int> bottom = {0, 1};
    static const std::vector<int> belowTop = {0, 1, 2, 3};
    struct Tries {
        int first, second;
        const std::vector<int>* req;
    };
    const Tries tries[5] = {{0, 1, nullptr}, {0, 1, nullptr}, {2, 3, &bottom}, {2, 3, &bottom}, {4, -1, &belowTop}};
    for (int g = 0; g < 5 && g < static_cast<int>(girls.size()); ++g) {
        if (!girls[static_cast<size_t>(g)]) continue;
        const Tries t = tries[g];
        girls[static_cast<size_t>(g)]->DragEndedEvent.AddListener([this, g, t] {
            Snap(g, t.first, t.req);
            // Both tries run on each drop. After a first success she already stands on the first
            // place, so the second must fail on distance: a pair's places have to lie 100 or more
            // apart, or she would fill both.
            if (t.second >= 0) Snap(g, t.second, t.req);
        });
    }
}

void HighSchool12::Snap(int girlIndex, int posIndex, const std::vector<int>* req) {
    if (girlIndex < 0 || static_cast<size_t>(girlIndex) >= girls.size() || posIndex < 0 ||
        static_cast<size_t>(posIndex) >= pos.size() || static_cast<size_t>(posIndex) >= posDone.size())
        return;
    if (req)
        for (int r : *req)
            if (r < 0 || static_cast<size_t>(r) >= posDone.size() || !posDone[static_cast<size_t>(r)]) return;
    if (posDone[static_cast<size_t>(posIndex)]) return;
    DraggableItem* girl = girls[static_cast<size_t>(girlIndex)].get();
    Transform* place = pos[static_cast<size_t>(posIndex)].get();
    if (!girl || !place || !(highschool::Distance(girl->transform(), place) < 100.0f)) return;
    posDone[static_cast<size_t>(posIndex)] = true;
    // Switched off directly: no drag-ended event comes of it, so this handler does not run again.
    girl->SetEnabled(false);
    highschool::PutAt(girl->transform(), highschool::Where(place));
    // Place 4 needs 0 to 3 filled, so no separate count of the girls is kept.
    if (posIndex == 4) {
        girl->gameObject()->SetActive(false);
        level::Show(reginaAfter, true);
        ExtensionMethods::Play(bugAppear, false);
        ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
            Win(nullptr, 1.5f);
            ExtensionMethods::Play(cheerleading, false);
        });
    }
    ExtensionMethods::Play(yerlesme, false);
}

}  // namespace game
