#pragma once
// The partner game's end pop-up, as the core opens it after the partner's story is completed.
// The story's pop-up actor implements it, so the core reaches it without including a story.
namespace game {

class IPartnerEndPopUp {
public:
    virtual ~IPartnerEndPopUp() = default;
    virtual void OpenTheZovuzaRivozEndPopUp(bool comesFromStoryButton) = 0;
};

}  // namespace game
