#include "lib/split_helper.h"
