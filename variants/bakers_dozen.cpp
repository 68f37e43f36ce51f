// Baker's Dozen family: table still to be transcribed.
#include "variants/family.h"

namespace marquell {
namespace {
const Family kFamily{"Baker's Dozen", {}};
}  // namespace

const Family& BakersDozenFamily() { return kFamily; }

}  // namespace marquell
