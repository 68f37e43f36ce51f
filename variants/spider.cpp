// Spider family: table still to be transcribed.
#include "variants/family.h"

namespace marquell {
namespace {
const Family kFamily{"Spider", {}};
}  // namespace

const Family& SpiderFamily() { return kFamily; }

}  // namespace marquell
