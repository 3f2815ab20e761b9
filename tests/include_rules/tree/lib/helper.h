#pragma once

#include "upper/above.h"
