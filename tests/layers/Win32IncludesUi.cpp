#include "TLetterLabel.h"
