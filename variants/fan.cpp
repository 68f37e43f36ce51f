// Fan family: table still to be transcribed.
#include "variants/family.h"

namespace marquell {
namespace {
const Family kFamily{"Fan", {}};
}  // namespace

const Family& FanFamily() { return kFamily; }

}  // namespace marquell
