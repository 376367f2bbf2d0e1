/*
 * Holds three tables keyed by the same enum and the one value drawn from it. Awake finds the
 * button and the image, Start draws the game and uses both, and each tap reads the link table and,
 * if logging is on, the event table.
 */
#pragma once
// The picture of another of our games shown where no immersive ad could be loaded; a tap opens
// the game's tracker link. The game is picked at random when the picture starts, never this one.
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

// ZorbelTest2 has table entries but is left out of the draw in Start.
enum class ImmersiveCrossPromoGames { ZorbelTest4 = 0, ZorbelTest = 1, ZorbelTest2 = 2, _5791 = 3 };

class StaticCrossPromo : public Behaviour {
public:
    // The tables are read with operator[], which inserts an empty text for a missing key, so a
    // game added to the draw needs an entry in all three.
    std::map<ImmersiveCrossPromoGames, std::string> _smartUrls{
        {ImmersiveCrossPromoGames::ZorbelTest4, "https://drovik.go.link/zq4immersive"},
        {ImmersiveCrossPromoGames::ZorbelTest, "https://drovik.go.link/zq1immersive"},
        {ImmersiveCrossPromoGames::ZorbelTest2, "https://drovik.go.link/zq2immersive"},
        {ImmersiveCrossPromoGames::_5791, "https://drovik.go.link/5791immersive"},
    };
    std::map<ImmersiveCrossPromoGames, std::string> fireBaseEvents{
        {ImmersiveCrossPromoGames::ZorbelTest4, "c_immersiveads_crosspromo_zorbel_test_4"},
        {ImmersiveCrossPromoGames::ZorbelTest, "c_immersiveads_crosspromo_zorbel_test"},
        {ImmersiveCrossPromoGames::ZorbelTest2, "c_immersiveads_crosspromo_zorbel_test_2"},
        {ImmersiveCrossPromoGames::_5791, "c_immersiveads_crosspromo_5791"},
    };
    std::map<ImmersiveCrossPromoGames, std::string> spritePaths{
        {ImmersiveCrossPromoGames::ZorbelTest4, "ImmersiveCrossPromoImages/ZQ4ImmersiveCP"},
        {ImmersiveCrossPromoGames::ZorbelTest, "ImmersiveCrossPromoImages/ZQ1ImmersiveCP"},
        {ImmersiveCrossPromoGames::ZorbelTest2, "ImmersiveCrossPromoImages/ZQ2ImmersiveCP"},
        {ImmersiveCrossPromoGames::_5791, "ImmersiveCrossPromoImages/5791ImmersiveCP"},
    };
    // When false, a tap still opens the link but logs no event.
    bool isLogFirebaseEvent = true;

    // Gives ZorbelTest4 until Start has drawn a game.
    ImmersiveCrossPromoGames crossPromoGame() const { return crossPromoGame_; }
    void ButtonDownload();

protected:
    void Awake() override;
    void Start() override;

private:
    ImmersiveCrossPromoGames crossPromoGame_ = ImmersiveCrossPromoGames::ZorbelTest4;
    // This and the image may be empty; Start then skips the one that is.
    Ref<Button> downloadButton;
    Ref<Image> crossPromoImage;
};

}  // namespace game
