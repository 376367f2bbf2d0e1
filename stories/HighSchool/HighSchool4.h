#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;

// The cafeteria: Jack's two friends go to Jack and Regina's two to Regina; a friend taken to
// Megan only makes her pull a face and goes back.
class HighSchool4 : public LevelBase {
public:
    AudioClip yerlesme;

    // Scene references, set by the scene.
    std::vector<Ref<DraggableItem>> jackFriends;
    std::vector<Ref<Transform>> jackFriendPos;
    Ref<Transform> jack;
    std::vector<Ref<DraggableItem>> reginaFriends;
    std::vector<Ref<Transform>> reginaFriendPos;
    Ref<Transform> regina;
    Ref<Transform> megan;
    std::vector<Ref<GameObject>> jackFaces, reginaFaces, meganFaces;

    void FriendDragEnd(DraggableItem* di, Transform* friendT, Transform* position);

protected:
    void Start() override;

private:
    static bool AllPlaced(const std::vector<Ref<DraggableItem>>& friends);
};

}  // namespace game
