#include "puzzles/Level2.h"
