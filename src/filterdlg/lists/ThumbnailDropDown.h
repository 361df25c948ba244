#pragma once

#include <utility>

#include "filterdlg/lists/ThumbnailItemDrawer.h"
#include "toolkit/controls/GenericDropDown.h"

namespace vx {

class CApplication;

// The part of a drop-down that shows its entries as filtered thumbnails, with the panel above the list that
// switches them on and sizes them. Thumbnails and their jobs exist only while the list is open.
class CThumbnailDropDown {
public:
    CThumbnailDropDown(CGenericDropDown& dropDown, const CThumbnailDropDownDataProvider& provider,
                       CApplication& application);

    void BuildOptionsPanel(CGenericContainer& panel);
    // After the list has been filled.
    void AttachDrawer();
    // Before the list opens or closes.
    void OnOpen(bool open);

private:
    class CModeCheckbox;
    class CSizeSlider;

    static constexpr int kSmallestCell = 120;

    void Prepare();
    void Relayout(PopupMove move);
    void SettleOptions();

    CGenericDropDown& m_dropDown;
    CApplication& m_application;
    CThumbnailDropDownItemDrawer m_drawer;
    CSizeSlider* m_sizeSlider = nullptr;
    int m_thumbnailsOn = 0;
    int m_cellSize = kSmallestCell;
    int m_listWidth = 0;  // of the popup without thumbnails; known from its first opening
};

// Any kind of drop-down with that part. A subclass ends its BuildList with AttachDrawer.
template <typename DropDown>
class TThumbnailDropDown : public DropDown, private CThumbnailDropDownDataProvider {
public:
    void Open(bool open) override {
        if (open) this->BuildList();
        m_thumbnails.OnOpen(open);
        DropDown::Open(open);
    }

protected:
    template <typename... Args>
    explicit TThumbnailDropDown(CApplication& application, Args&&... args)
        : DropDown(std::forward<Args>(args)...), m_thumbnails(*this, *this, application) {}

    void AttachDrawer() { m_thumbnails.AttachDrawer(); }

private:
    void BuildOptionsPanel(CGenericContainer& panel) override { m_thumbnails.BuildOptionsPanel(panel); }

    CThumbnailDropDown m_thumbnails;
};

}  // namespace vx
