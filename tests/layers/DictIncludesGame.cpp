#include "LetterBoard.h"
