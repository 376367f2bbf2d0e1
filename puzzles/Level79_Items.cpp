#include "puzzles/Level79_Items.h"
