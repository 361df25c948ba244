#pragma once

#include <functional>
#include <map>
#include <vector>

#include "imaging/jobs/MultiFilter.h"

namespace vx {

class CApplication;

// The thumbnails of one open list. It renders those that a paint has asked for in one batch afterwards, and
// keeps them and a few more, as many as the preferences allow.
class CThumbnailRenderer final : public CMultiFilter {
public:
    // `onReady` is called when there are new thumbnails to draw.
    CThumbnailRenderer(CApplication& application, std::function<void()> onReady);

    // The thumbnail for these values; null until it is ready. A key that comes with other values than last
    // time is rendered again.
    CMultiFilterImage* Request(int key, const CValueDataList& values);
    // Ends a paint.
    void Flush();

private:
    void OnJobFinished() override { m_onReady(); }
    int GetKeepCount(int requested) const;

    // What a key last stood for. Other values get another image key, which leaves the old image to age out.
    struct Subject {
        CValueDataList values;
        int imageKey = 0;
    };

    const CValueList& m_preferences;
    std::function<void()> m_onReady;
    std::map<int, Subject> m_subjects;
    int m_lastImageKey = 0;
    std::vector<const Subject*> m_pending;
    int m_requested = 0;  // in this paint, the pending ones included
};

}  // namespace vx
