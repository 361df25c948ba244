/*
 * Collects the thumbnails that a paint requests and starts the missing ones together in Flush.
 * Each key maps to its last values and an image key, which changes with the values so that an
 * outdated image is no longer found.
 */
#include "filterdlg/lists/ThumbnailRenderer.h"

#include <algorithm>
#include <utility>

#include "app/Application.h"

namespace vx {

CThumbnailRenderer::CThumbnailRenderer(CApplication& application, std::function<void()> onReady)
    : CMultiFilter(application.GetImageFilter(), application.GetDataProvider(),
                   application.GetSession().GetValueList(),
                   application.GetPreferences().GetValue(pref::kMaxThumbnailSize)),
      m_preferences(application.GetPreferences()),
      m_onReady(std::move(onReady)) {}

CMultiFilterImage* CThumbnailRenderer::Request(int key, const CValueDataList& values) {
    Subject& subject = m_subjects[key];
    // Image keys start at 1, so 0 marks a subject that the map has just created.
    if (subject.imageKey == 0 || !CollectChangedValues(subject.values, values).empty())
        subject = {values, ++m_lastImageKey};

    CMultiFilterImage* image = FindImage(subject.imageKey);
    // Map nodes do not move when others are inserted, so the pointer holds until Flush.
    if (!image) m_pending.push_back(&subject);
    ++m_requested;
    return image && image->IsReady() ? image : nullptr;
}

void CThumbnailRenderer::Flush() {
    const std::vector<const Subject*> pending = std::exchange(m_pending, {});
    const int requested = std::exchange(m_requested, 0);
    if (requested == 0) return;

    // A new thumbnail never pushes out one that is on show: the two would take turns for ever.
    const int keepCount = GetKeepCount(requested);
    // Images already found count first. With 10 requested, 3 of them pending, and room for 8, one
    // is added.
    int shown = requested - static_cast<int>(pending.size());
    for (const Subject* subject : pending) {
        if (shown++ >= keepCount) break;
        AddImage(subject->values, subject->imageKey, keepCount);
    }
    TrimImages(keepCount);
}

int CThumbnailRenderer::GetKeepCount(int requested) const {
    const int wanted = requested + m_preferences.GetValue(pref::kThumbnailCacheSize);
    const int limit = m_preferences.GetValue(pref::kMaxCachedThumbnails);
    // A limit of 0 means none.
    return limit == 0 ? wanted : std::min(wanted, limit);
}

}  // namespace vx
