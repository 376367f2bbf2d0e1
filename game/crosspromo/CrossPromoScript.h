#pragma once
// The cross-promotion player of a screen: each time it is shown it plays the next clip of the
// rotation with the game's name and a play label in the device's language; either button opens
// the game's store page (only for a well-formed package id).
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class CrossPromoScript : public Behaviour {
public:
    Ref<GameObject> videoContainer;
    Ref<RawImage> rawImage;
    Ref<VideoPlayer> videoPlayer;
    Ref<Text> titleText, nameText, buttonPlayText;
    Ref<Button> downloadButton, playButton;
    bool isLogFirebaseEvent = false;
    std::string firebaseShowEventName, firebaseClickEventName;

    static std::string PlayLabel(SystemLanguage language);
    // An Android package id: two or more dot-separated parts, each a letter then letters,
    // digits or '_'.
    static bool IsValidPackageName(std::string_view id);

    int showIndex() const { return _showIndex; }
    void OnClicked();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Routine PlayVideo();
    int _showIndex = 0;
};

}  // namespace game
