#pragma once

#include <memory>
#include <vector>

#include "filterdlg/lists/ListTexts.h"
#include "filterdlg/lists/ThumbnailRenderer.h"
#include "toolkit/controls/TreeItem.h"
#include "toolkit/controls/TreeItemDrawer.h"

namespace vx {

// What a thumbnail takes of a row's width, beyond its cell.
inline constexpr int kThumbnailGap = 12;

// Tells what the entries of a list stand for. An entry's value must identify it.
class CThumbnailDropDownDataProvider {
public:
    // What the thumbnail is filtered with; null for an entry without one. It is copied, not kept.
    virtual const CValueDataList* GetItemParameters(const TreeItem& item) const = 0;
    virtual std::vector<ListLine> GetItemLines(const TreeItem& item) const {
        return MakeListLines(item.caption, item.secondText);
    }

protected:
    ~CThumbnailDropDownDataProvider() = default;
};

// Draws the lines of an entry and, while it has a renderer, the thumbnail to their left.
class CThumbnailDropDownItemDrawer final : public CTreeItemDrawer {
public:
    explicit CThumbnailDropDownItemDrawer(const CThumbnailDropDownDataProvider& provider)
        : m_provider(provider) {}

    CThumbnailRenderer* GetRenderer() const { return m_renderer.get(); }
    void SetRenderer(std::unique_ptr<CThumbnailRenderer> renderer) { m_renderer = std::move(renderer); }

    Size MeasureItem(const CTreeControl& tree, const TreeItem& item, ControlDraw& dc,
                     std::optional<int> maxWidth) override;
    void DrawItem(const CTreeControl& tree, const TreeItem& item, ControlDraw& dc, const Rect& rect,
                  const TreeItemColors& colors) override;
    void Flush() override;

private:
    const CValueDataList* GetThumbnailValues(const TreeItem& item) const;
    void DrawCell(ControlDraw& dc, const Rect& row, CMultiFilterImage* image) const;

    const CThumbnailDropDownDataProvider& m_provider;
    std::unique_ptr<CThumbnailRenderer> m_renderer;
};

}  // namespace vx
