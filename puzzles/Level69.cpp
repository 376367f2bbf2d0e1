#include "puzzles/Level69.h"
