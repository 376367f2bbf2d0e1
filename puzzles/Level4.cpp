#include "puzzles/Level4.h"
