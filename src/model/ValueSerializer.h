#pragma once

#include <string>
#include <string_view>

#include "model/Value.h"

namespace vx {

// One value as an element of a document. It is named after the id in decimal and has one entry, "key,value",
// for each key:
//
//     <hgs:VM_1937012307>
//     <rdf:Seq>
//     <rdf:_1>-1,0</rdf:_1>
//     </rdf:Seq>
//     </hgs:VM_1937012307>
//
// Older documents hold the bare value in <hgs:V_1937012307>, or in an element with the script name.
class CValueSerializer {
public:
    static void Write(const CValueData& value, std::wstring& out);

    // The last entry, clamped, becomes the main value; no other key is kept. False, and the main value stays,
    // when the document does not have it.
    static bool Read(std::wstring_view document, CValue& value);
};

}  // namespace vx
