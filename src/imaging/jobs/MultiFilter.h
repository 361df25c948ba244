#pragma once

#include <list>

#include "imaging/jobs/ImageFilter.h"
#include "imaging/tiles/Image.h"
#include "imaging/tiles/ImageDataProvider.h"
#include "model/ValueList.h"

namespace vx {

// One thumbnail: the whole picture in a single tile, or in none when it scales to no pixels.
class CMultiFilterImage : public CImage {
public:
    CMultiFilterImage(CImageDataProvider& source, const ImageLayout& layout, int key)
        : CImage(source, layout), m_key(key) {}

    int GetKey() const { return m_key; }
    // Its job has finished, so it may be drawn.
    bool IsReady() const { return m_ready; }

private:
    friend class CMultiFilter;

    int m_key;
    bool m_ready = false;
};

// Renders the thumbnails of a list, each the picture filtered with one entry's values, and keeps the most
// recently used. Host's thread only.
class CMultiFilter : private CImageFilterHandler {
public:
    // A thumbnail's longer side is rendered at between one and two times `thumbnailSize` pixels. The first
    // three must outlive this object.
    CMultiFilter(CImageFilter& filter, CImageDataProvider& source, const CValueList& liveValues,
                 int thumbnailSize);
    CMultiFilter(const CMultiFilter&) = delete;
    CMultiFilter& operator=(const CMultiFilter&) = delete;
    virtual ~CMultiFilter();

    // The edge of the square that a thumbnail is drawn into.
    int GetCellSize() const { return m_cellSize; }
    void SetCellSize(int size) { m_cellSize = size; }

    // Starts a thumbnail with a copy of `values` on top of the live ones. Unless `keepCount` is 0, at most
    // that many thumbnails remain. Does not look for an earlier one with the key.
    void AddImage(const CValueDataList& values, int key, int keepCount);
    // Null when there is none. The one found becomes the most recently used.
    CMultiFilterImage* FindImage(int key);
    // Drops the least recently used beyond `count`.
    void TrimImages(int count) noexcept;

    // Draws a ready thumbnail centred in the cell whose top-left corner is `cell`.
    void DrawThumbnail(ControlDraw& target, CMultiFilterImage& image, Point cell) const;

protected:
    // At least one thumbnail has become ready.
    virtual void OnJobFinished() = 0;

private:
    void OnTileFinished() final;
    void OnJobsFailed() final;

    CValueDataList CompleteValues(CValueDataList values) const;

    CImageFilter& m_filter;
    CImageDataProvider& m_source;
    const CValueList& m_liveValues;
    ImageLayout m_layout;
    int m_cellSize = 200;
    std::list<CMultiFilterImage> m_images;  // most recently used first
};

}  // namespace vx
