#include "gallery/Sections.h"

namespace vx {

void AddListsSection(CGenericContainer&) {}

}  // namespace vx
