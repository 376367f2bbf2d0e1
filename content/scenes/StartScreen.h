#pragma once
namespace content {

// The start screen: the story list ("StoryButton" + story name per card), the top bar, the
// coming-soon banner and the offerwall button.
void BuildStartScreen();

}  // namespace content
