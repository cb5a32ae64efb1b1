#include "job/DataDir.h"

Text DataDir;
