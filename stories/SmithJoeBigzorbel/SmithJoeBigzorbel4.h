#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// The secretary guards the door: break the vase to draw her away, then use the key card.
class SmithJoeBigzorbel4 : public LevelBase {
public:
    Ref<ButtonExtended> vase;
    Ref<GameObject> vaseBroken;
    Ref<Transform> secratery;
    std::vector<Ref<GameObject>> secFaces;
    Ref<DraggableItem> card;
    Ref<TriggerEmitter> cardReader;
    std::vector<Ref<GameObject>> doors;
    Ref<Transform> smith;
    AudioClip yereDusme, kapakYereDusme, reginaOh, pickup, kapiAcilma, appearUzun;

protected:
    void Start() override;

private:
    void OnVasePressed();
    void OnCardReader(Collider2D& other);
};

}  // namespace game
