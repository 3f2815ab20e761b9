// The header named by a macro, as a configurable include is.
#define WIDGET_HEADER <QtWidgets/QWidget>
#include WIDGET_HEADER
