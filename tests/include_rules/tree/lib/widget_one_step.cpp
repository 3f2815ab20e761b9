#include "lib/widget_helper.h"
