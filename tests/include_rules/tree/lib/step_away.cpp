#include "lib/helper.h"
