#pragma once

#include "platform/UniqueHandle.h"
#include "toolkit/core/GenericControl.h"

namespace vx {

// Shows a rich-text document from the module's resources, read-only.
class CRichEdit final : public CGenericControl {
public:
    // The name of a resource of the type "RTF". The control stays empty when there is none.
    CRichEdit(CGenericControl* parent, std::wstring_view resourceName);
    ~CRichEdit() override;

    const ControlWindowClass* GetWindowClass() const override;
    bool IsOwnerDrawn() const override { return false; }

protected:
    void CreateNativeWindow() override;

private:
    void LoadRtfResource();

    std::wstring m_resourceName;
    UniqueLibrary m_library;  // registers the window class; the system counts its users
};

}  // namespace vx
