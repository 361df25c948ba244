#pragma once

#include "toolkit/core/ContextMenuProvider.h"

// The context menus of the main window. Controls take them with GetContextMenuProvider.

namespace vx {

// Sliders that show a percentage.
class C1237ContextMenuProvider final : public CContextMenuProvider {
    void FillMenu(CContextMenu& menu) override;
};

// Most sliders.
class C1239ContextMenuProvider final : public CContextMenuProvider {
    void FillMenu(CContextMenu& menu) override;
};

// Sliders from 0 to 40: without "Set to zero" and the widest bracketing series.
class C1240ContextMenuProvider final : public CContextMenuProvider {
    void FillMenu(CContextMenu& menu) override;
};

// The preview tabs.
class C1255ContextMenuProvider final : public CContextMenuProvider {
    void FillMenu(CContextMenu& menu) override;
};

// The preview.
class C1259ContextMenuProvider final : public CContextMenuProvider {
    void FillMenu(CContextMenu& menu) override;
};

}  // namespace vx
