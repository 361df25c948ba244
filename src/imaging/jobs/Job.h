#pragma once

#include <memory>

namespace vx {

class CImageTile;
class CValueDataList;

// One job as it was asked for.
struct CImageFilterEntry {
    CImageTile* tile = nullptr;
    std::shared_ptr<const CValueDataList> values;  // never null, never changed
    bool writeResult = false;                      // the tile goes back to the source, not to a listener
};

// The work on one tile. It is made and destroyed on the host's thread and holds all that it needs, so that
// the worker touches nothing but this object, the tile's planes and the layout of the tile's image.
class CJobBody {
public:
    virtual ~CJobBody() = default;

    // On a worker thread, or on the host's for CImageFilter::RunJobNow. Fails by throwing.
    virtual void RunJob() = 0;
};

}  // namespace vx
