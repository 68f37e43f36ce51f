// Freecell family: table still to be transcribed.
#include "variants/family.h"

namespace marquell {
namespace {
const Family kFamily{"Freecell", {}};
}  // namespace

const Family& FreecellFamily() { return kFamily; }

}  // namespace marquell
