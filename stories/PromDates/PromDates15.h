/*
 * Holds the state of the level component: public references that the scene builder fills in, start
 * positions remembered for putting things back, and flags that gate the handlers. The switch
 * handler clears the drying flag, the two coroutines set the ready flags, and the level is won
 * once both of those are true.
 */
#pragma once
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class CanvasGroup;
class Collider2D;
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Getting ready: Regina has the only hair dryer while Megan stands wet from the rain. Switch
// the dryer off, take it to Megan and brush Regina's messy hair; both ready wins.
class PromDates15 : public LevelBase {
public:
    Ref<Transform> waterDropsTarget;
    std::vector<Ref<Image>> waterDropsRegina;
    // Paired by index with waterDropsRegina; entries past the end of the shorter list are left
    // alone.
    std::vector<Ref<CanvasGroup>> waterDropsCanvasGroupsRegina;
    Ref<Image> airlines;
    Ref<CanvasGroup> airlinesCanvasGroup;
    Ref<ButtonExtended> dryerSwitch;
    Ref<Image> yellowSwitch, redSwitch;
    // airDryerShelf is the piece the player drags, airDryerShelf2 the picture left on the shelf
    // once Megan is dry.
    Ref<GameObject> airDryerWorking, airDryerShelf, airDryerShelf2, airDryerMegan;
    Ref<Image> airlinesMegan;
    Ref<CanvasGroup> airlinesCanvasGroupMegan;
    Ref<TriggerEmitter> meganEmitter;
    Ref<GameObject> reginaHairNormal, reginaHairDrying, reginaHairMessy;
    Ref<GameObject> reginaFaceHappy, reginaFaceUnHappy, reginaFaceHappier;
    Ref<GameObject> meganArm1Sad, meganArm2Sad, meganArm1Happy, meganArm2Happy;
    Ref<GameObject> meganHappyFace, meganSadFace, meganHairNormal, meganHairDrying;
    Ref<CanvasGroup> meganWaterMark1, meganWaterMark2, meganWaterMark3;
    Ref<TriggerEmitter> hairMessyEmitter;
    Ref<Transform> brushTarget1, brushTarget2, draggableBrush, regina;
    Ref<GameObject> reginaArmDrying, reginaArmIdle;

    Vector3 initialBrushPosition;
    // True until the first press that finds the switch on; the level does not set it again.
    bool reginaDrying = true;
    bool reginaReady = false;
    bool meganReady = false;
    Vector3 airlinesStartPosition;

protected:
    void Start() override;

private:
    Routine Begin();
    void OnItemAddedDryer(Collider2D& other);
    Routine DryMegan();
    void CheckWin();
    void OnItemAddedBrush(Collider2D& other);
    Routine FixReginaHair();
    void StartAirlines();
    void StopAirlines();
    void OnSwitchPressed();
    void MarksTo(float alpha);
};

}  // namespace game
