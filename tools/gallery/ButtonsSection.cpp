#include "gallery/Sections.h"

namespace vx {

void AddButtonsSection(CGenericContainer&) {}

}  // namespace vx
