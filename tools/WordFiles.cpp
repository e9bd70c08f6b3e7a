#include "WordFiles.h"
