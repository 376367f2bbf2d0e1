#pragma once
namespace content {

// The settings screen with its language pop-up ("Settings").
void BuildSettings();

}  // namespace content
