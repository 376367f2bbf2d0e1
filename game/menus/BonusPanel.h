#pragma once
// The bonus screen ("BonusScreen"): three gift packs; a rewarded ad opens the tapped one and a
// collect button pays the bonus (50 the very first time, then 20, 25 or 30).
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class BonusPanel : public Behaviour {
public:
    static BonusPanel* instance();

    Ref<Button> pack1, pack2, pack3;
    Ref<Button> noThanksBtn;
    Ref<Text> noThanksButton;
    Ref<Button> collectButton;
    std::vector<Ref<Text>> rewardTextField;
    bool pack1Clicked = false, pack2Clicked = false, pack3Clicked = false;
    int reward = 0;
    bool adWatched = false;

    static constexpr int kFirstBonus = 50;
    // The bonus of a later screen for a draw r in [0, 1].
    static int LaterBonus(float r);

    void AdWatched();
    void Continue();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PackClicked(int pack);
};

}  // namespace game
