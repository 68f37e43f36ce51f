// Finds and loads one of the program's optional modules (the chart and sound
// modules): next to the executable, in the installed module folder, then in
// the build tree. A module that cannot be found or loaded leaves the feature off.
#pragma once

#include <QFunctionPointer>

namespace marquell::ui {

// The symbol `symbol` of module `name` (e.g. "marquell_charts"), loaded on the
// first call; nullptr when the module or the symbol is missing.
QFunctionPointer ResolveModuleSymbol(const char* name, const char* symbol);

}  // namespace marquell::ui
