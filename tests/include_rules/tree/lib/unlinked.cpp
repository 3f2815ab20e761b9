#include "other/unlinked.h"
