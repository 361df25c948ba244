#pragma once

#include "host/HostSuites.h"
#include "host/abi/Records.h"

// The descriptor through which the host records a run of the filter in an action and plays it again.

namespace vx {

class CSession;

// False when the host plays an action or repeats the filter and wants no window.
bool WantsDialog(const abi::FilterRecord& record);

// Lays the descriptor's values over the live ones, first the whole set and then the single keys, and
// disposes of it. An error means that the run cannot know its settings and must not go on; a single key
// that cannot be read keeps the value that it had.
[[nodiscard]] abi::OSErr ReadScriptingParameters(abi::FilterRecord& record, CHostSuites& suites,
                                                 CSession& session);

// Gives the played descriptor back to the host and clears it in the record. The handle is ours from the
// start call on, so a run that fails before reading it must dispose of it too.
void DisposeOfDescriptor(const abi::FilterRecord& record);

// Hands the live values to a host that records. After an error it gets no descriptor at all.
[[nodiscard]] abi::OSErr WriteScriptingParameters(abi::FilterRecord& record, CHostSuites& suites,
                                                  const CSession& session);

}  // namespace vx
