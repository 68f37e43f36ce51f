/*
 * Reset hides every view and zeroes each card's address and identity, which SetValue colours red;
 * Z, face and place stay unchanged.
 */
#include "table/views.h"

namespace marquell {

void TableViews::Reset() {
  for (CardView& c : cards) {
    c.Visible = false;
    c.SetLoc(0, 0, 0);
    c.SetValue(0, 0, 0);
  }
  for (MarkerView& m : tableau_markers) m.Visible = false;
  for (MarkerView& m : goal_markers) m.Visible = false;
  for (MarkerView& m : reserve_markers) m.Visible = false;
  waste_marker.Visible = false;
  stock_marker.Visible = false;
}

}  // namespace marquell
