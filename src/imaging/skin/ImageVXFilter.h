#pragma once

#include <memory>
#include <vector>

#include "imaging/jobs/ImageFilter.h"
#include "imaging/skin/Kernels.h"

namespace vx {

class CValueList;
class FilterMemory;

// The skin filter: the scheduler, with the retouch as the body of its jobs. A job's values become settings
// on the host's thread, so a worker never sees a parameter. Work buffers pass from job to job, and are freed
// when the scheduler has nothing left to do.
class CImageVXFilter final : public CImageFilter {
public:
    // `definitions` give the values their scale, and must outlive the filter. They may be filled later.
    explicit CImageVXFilter(const CValueList& definitions, const Kernels& kernels = ChooseKernels());
    ~CImageVXFilter() override;

private:
    std::unique_ptr<CJobBody> OnJobStart(const CImageFilterEntry& job) override;
    void OnJobEnd(std::unique_ptr<CJobBody> body) override;
    void OnAllJobsDone() noexcept override;

    std::unique_ptr<FilterMemory> AcquireFilterMemory(const CImageTile& tile);

    const CValueList& m_definitions;
    const Kernels m_kernels;
    std::vector<std::unique_ptr<FilterMemory>> m_pool;
};

}  // namespace vx
