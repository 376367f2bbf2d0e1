#include "puzzles/Level205.h"
