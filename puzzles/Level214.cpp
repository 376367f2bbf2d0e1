#include "puzzles/Level214.h"
