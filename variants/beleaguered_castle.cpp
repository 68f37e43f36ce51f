// Beleaguered Castle family: table still to be transcribed.
#include "variants/family.h"

namespace marquell {
namespace {
const Family kFamily{"Beleaguered Castle", {}};
}  // namespace

const Family& BeleagueredCastleFamily() { return kFamily; }

}  // namespace marquell
