#include "WordSearch.h"
