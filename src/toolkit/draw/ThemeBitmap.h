#pragma once

#include "toolkit/draw/Theme.h"

namespace vx {

// The pictures that controls show. The values are resource ids; resources/art/ holds the sources.
enum class ThemeBitmap {
    None = 0,

    ProductLogo = 10001,
    AboutArtwork = 203,
    Bracketing = 202,
    Warning = 501,

    ScrollRight = 601,
    ScrollRightDisabled = 611,
    ScrollLeft = 602,
    ScrollLeftDisabled = 612,

    Undo = 2007,
    UndoDisabled = 2017,
    Redo = 2008,
    RedoDisabled = 2018,

    FullWindow = 2004,
    FullWindowDisabled = 2014,
    SplitHorizontally = 2005,
    SplitHorizontallyDisabled = 2015,
    SplitVertically = 2006,
    SplitVerticallyDisabled = 2016,

    PickColor = 2101,
    PickColorDisabled = 2111,
    ExpandColor = 2102,
    ExpandColorDisabled = 2112,
};

// The id of the resource that shows the picture in a theme. Most pictures serve both themes.
int MapThemeBitmapId(ThemeBitmap bitmap, ColorTheme theme);

}  // namespace vx
