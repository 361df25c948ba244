#include "gallery/Sections.h"

namespace vx {

void AddValuesSection(CGenericContainer&, CValueList&) {}

}  // namespace vx
