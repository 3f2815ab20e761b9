#include "clean.h"

#include "other/linked.h"

#include <QString>
#include <QtCore/QList>

#include <vector>
