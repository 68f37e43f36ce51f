// Sir Tommy family: table still to be transcribed.
#include "variants/family.h"

namespace marquell {
namespace {
const Family kFamily{"Sir Tommy", {}};
}  // namespace

const Family& SirTommyFamily() { return kFamily; }

}  // namespace marquell
