// Canfield family: table still to be transcribed.
#include "variants/family.h"

namespace marquell {
namespace {
const Family kFamily{"Canfield", {}};
}  // namespace

const Family& CanfieldFamily() { return kFamily; }

}  // namespace marquell
