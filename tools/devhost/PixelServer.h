#pragma once

#include <span>
#include <vector>

#include "devhost/GuardedBuffer.h"
#include "devhost/Ledger.h"

namespace devhost {

// Lends the document's pixels to the module and collects what it writes. Input is always the original;
// output goes to a copy, so that a failed run leaves the document as it was.
class CPixelServer : public TCurrent<CPixelServer> {
public:
    // Describes the document in the record.
    CPixelServer(Document& document, const Options& options, abi::FilterRecord& record);

    bool HasRequest() const;
    // What advanceState does: commits the last output buffer, then serves the record's three rectangles.
    abi::OSErr Advance();
    // Checks the guards and takes in the last output buffer.
    void Commit();
    // Puts the output into the document.
    void Accept();

private:
    // A rectangle and a range of planes, as requested.
    struct Request {
        Rect area;
        int firstPlane = 0;
        int lastPlane = 0;
        abi::Fixed rate = abi::kFixedOne;
        int padding = abi::kPadFail;
    };

    void DescribePlanes();
    // Why the request cannot be served from `planeCount` planes; null when it can.
    const char* FindFault(const Request& request, std::size_t planeCount) const;
    // The buffer's first row, filled; null for an empty rectangle.
    static void* Serve(const Request& request, std::span<CChannel* const> planes, CGuardedBuffer& buffer);

    Document& m_document;
    abi::FilterRecord& m_record;
    Document m_result;
    std::vector<CChannel*> m_inputPlanes;
    std::vector<CChannel*> m_outputPlanes;
    CGuardedBuffer m_input;
    CGuardedBuffer m_output;
    CGuardedBuffer m_mask;
    Request m_lent;  // what the output buffer was handed out for; its area is empty once committed
};

}  // namespace devhost
