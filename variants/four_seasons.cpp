// Four Seasons family: table still to be transcribed.
#include "variants/family.h"

namespace marquell {
namespace {
const Family kFamily{"Four Seasons", {}};
}  // namespace

const Family& FourSeasonsFamily() { return kFamily; }

}  // namespace marquell
