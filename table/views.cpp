#include "table/views.h"

namespace marquell {

void TableViews::Reset() {
  for (OrvCard& c : cards) {
    c.Visible = false;
    c.SetLoc(0, 0, 0);
    c.SetValue(0, 0, 0);
  }
  for (OrvEmpty& m : tableau_markers) m.Visible = false;
  for (OrvEmpty& m : goal_markers) m.Visible = false;
  for (OrvEmpty& m : reserve_markers) m.Visible = false;
  waste_marker.Visible = false;
  stock_marker.Visible = false;
}

}  // namespace marquell
