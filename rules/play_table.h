// The pieces of a running game that the play rules work on.
#pragma once

#include "base/platform.h"
#include "movelog/trans.h"
#include "settings/data.h"
#include "settings/sounds.h"
#include "table/array.h"
#include "table/views.h"
#include "variants/games.h"

namespace marquell {

struct PlayTable {
  VariantRules& games;  // the stock rules write the marker state
  CardStore& store;
  TableViews& views;
  AppSettings& data;
  MoveLog& log;
  SoundPlayer& sounds;
  ITableSurface& surface;
  i16& redeals_used;  // stock redeals used in the current game
};

}  // namespace marquell
