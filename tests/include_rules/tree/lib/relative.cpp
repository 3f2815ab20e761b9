#include "../upper/above.h"
