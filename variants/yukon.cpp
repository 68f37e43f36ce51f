// Yukon family: table still to be transcribed.
#include "variants/family.h"

namespace marquell {
namespace {
const Family kFamily{"Yukon", {}};
}  // namespace

const Family& YukonFamily() { return kFamily; }

}  // namespace marquell
