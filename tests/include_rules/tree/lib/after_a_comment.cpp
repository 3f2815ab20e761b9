// The include written as a formatter would never leave it.
// clang-format off
#include /* the widget */ <QWidget>
// clang-format on
