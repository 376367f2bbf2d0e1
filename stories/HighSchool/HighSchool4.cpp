/*
 * Sorts two groups of draggable friends, one to Jack and one to Regina. Start binds each friend to
 * its target and its own final place, and both groups share one drop handler. A friend that lands
 * is locked by disabling its drag, and that flag is also the record from which the win is worked
 * out.
 */
#include "stories/HighSchool/HighSchool4.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/DraggableItem.h"
#include "stories/HighSchool/HighSchoolKit.h"

namespace game {

// A friend is placed once its drag is switched off.
bool HighSchool4::AllPlaced(const std::vector<Ref<DraggableItem>>& friends) {
    // all_of is true for an empty list, so emptiness is tested apart; a null entry also keeps a
    // group unfinished.
    return !friends.empty() &&
           std::all_of(friends.begin(), friends.end(), [](const Ref<DraggableItem>& f) { return f && !f->enabled(); });
}

void HighSchool4::Start() {
    for (size_t i = 0; i < jackFriends.size(); ++i) {
        DraggableItem* f = jackFriends[i].get();
        if (!f) continue;
        Ref<DraggableItem> item = f;
        f->DragStartedEvent.AddListener([item] {
            if (item) item->transform()->SetAsLastSibling();
        });
        Ref<Transform> place = i < jackFriendPos.size() ? jackFriendPos[i] : Ref<Transform>();
        f->DragEndedEvent.AddListener([this, item, place] { FriendDragEnd(item.get(), jack.get(), place.get()); });
    }
    for (size_t i = 0; i < reginaFriends.size(); ++i) {
        DraggableItem* f = reginaFriends[i].get();
        if (!f) continue;
        Ref<DraggableItem> item = f;
        Ref<Transform> place = i < reginaFriendPos.size() ? reginaFriendPos[i] : Ref<Transform>();
        f->DragEndedEvent.AddListener([this, item, place] { FriendDragEnd(item.get(), regina.get(), place.get()); });
    }
}

void HighSchool4::FriendDragEnd(DraggableItem* di, Transform* friendT, Transform* position) {
    if (!di) return;
    // The friend's own target is tested before Megan: a drop 140 from Jack and 90 from Megan
    // counts as Jack's.
    if (highschool::Distance(di->transform(), friendT) < 150.0f) {
        // Switched off directly: no drag-ended event comes back into this handler.
        di->SetEnabled(false);
        if (position) di->transform()->SetPosition(position->position());
        // These checks read the enabled flag, so they must follow the switch-off above for the
        // last friend to count.
        if (AllPlaced(reginaFriends)) highschool::Swap(reginaFaces, 0, 1);
        if (AllPlaced(jackFriends)) highschool::Swap(jackFaces, 0, 1);
        if (AllPlaced(reginaFriends) && AllPlaced(jackFriends)) Win(nullptr, 1.5f);
        ExtensionMethods::Play(yerlesme, false);
    } else if (highschool::Distance(di->transform(), megan.get()) < 100.0f) {
        highschool::Swap(meganFaces, 0, 1);
        di->ResetPosition();
        ExtensionMethods::WaitAndDo(this, 1.0f, [this] { highschool::Swap(meganFaces, 1, 0); });
    } else {
        di->ResetPosition();
    }
}

}  // namespace game
