#pragma once
#include <vector>

#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class CanvasGroup;
class Collider2D;
}  // namespace engine

namespace game {

class ButtonExtended;
class SwipeableItem;
class TriggerEmitter;

// The first dance: press play, keep the banana from Regina's foot, and shorten Megan's long
// skirt before she trips over it.
class PromDates18 : public LevelBase {
public:
    Ref<GameObject> derekAndRegina, derekAndReginaTarget, jackAndTiffany, meganAndLee;
    Ref<GameObject> regina, reginaDown, megan, meganDown;
    Ref<GameObject> leeHappyFace, leeSadFace, derekHappyFace, derekSadFace;
    Ref<ButtonExtended> playButton;
    Ref<GameObject> activeScreen;
    Ref<CanvasGroup> notesCanvasGroup;
    std::vector<Ref<Transform>> notes;
    Ref<TriggerEmitter> reginaFoot;
    Ref<SwipeableItem> meganSkirt;

    bool reginaFell = false, reginaStands = false, meganStands = false;

protected:
    void Start() override;

private:
    void OnPlayPressed();
    void OnMeganSkirtSwiped();
    void OnItemAddedBanana(Collider2D& other);
    void CheckWin();
    void EndOfWalk();
    void LateCheck();
    // Sways a couple to `angle`, then from -angle... endlessly: a dance step of `seconds`.
    void Sway(GameObject* couple, float angle, float seconds);
};

}  // namespace game
