#pragma once
namespace content {

// The consent step's test panel ("DrovikGdprTester"): no screen of the game opens it.
void BuildConsentTester();

}  // namespace content
