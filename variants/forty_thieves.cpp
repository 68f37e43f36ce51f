// Forty Thieves family: table still to be transcribed.
#include "variants/family.h"

namespace marquell {
namespace {
const Family kFamily{"Forty Thieves", {}};
}  // namespace

const Family& FortyThievesFamily() { return kFamily; }

}  // namespace marquell
