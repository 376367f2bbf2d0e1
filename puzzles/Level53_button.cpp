#include "puzzles/Level53_button.h"
