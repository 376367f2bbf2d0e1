#pragma once
namespace content {

// The other-games screen ("OtherGames").
void BuildOtherGames();

}  // namespace content
