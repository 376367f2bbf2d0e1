// The game executable: boots the engine on the wall clock, binds the stand-in services, runs the
// build list from its first scene until the game quits or the time limit passes.
#include "app/GameApp.h"

int main(int argc, char** argv) { return app::Main(argc, argv); }
