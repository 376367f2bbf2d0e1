#pragma once
// The follow-us buttons: each opens one of the game's social pages (in the network's app when it
// takes the link, else in the browser), and the first return from each network pays a reward,
// once per network for the life of the install.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class SocialMediaOfficer : public Behaviour {
public:
    struct SocialMediaButton {
        Ref<GameObject> bulbIcon;
        Ref<Text> bulbAmountText;
        void SetBulbAmount(int amount) const;
        void EnableOrDisableBulbIcon(bool state) const;
    };

    std::vector<SocialMediaButton> socialMediaButtons;
    std::vector<std::string> socialMedias{"youtube", "tiktok", "instagram", "facebook"};
    std::string sceneName;
    int lastClickedSocialMediaIndex = 0;
    bool faceClicked = false, instaClicked = false, youtubeClicked = false, twitterClicked = false,
         tiktokClicked = false;
    bool leftApp = false;

    static std::string ClaimedKey(const std::string& network) { return network + "Claimed"; }

    void SocialMediaButtonProcess(int _socialMediaIndex);
    void OpenYoutube();
    void OpenTiktok();
    void OpenInstagram();
    void OpenFacebook();
    void OpenTwitter();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void Log(const char* suffix) const;
    void Reward(const std::string& network);
    Routine WebPageIfStillHere(std::string link);
};

}  // namespace game
