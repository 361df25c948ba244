#pragma once

namespace vx {

// Every command that a button, a menu item or a shortcut sends up the control tree.
enum class CommandId {
    None = 0,

    Undo = 104,
    Redo = 105,
    About = 140,
    Help = 141,
    SaveSettings = 40001,
    ManagePresets = 40002,

    // Sliders.
    SetToZero = 40080,
    IncreaseByTen = 40081,
    DecreaseByTen = 40082,

    // The skin-tone mask.
    PickMaskColor = 102,
    ExpandMaskColor = 103,
    MaskStatusChanged = 2110,
    MatteNone = 131,
    MatteWhite = 132,
    MatteBlack = 133,

    // The preview.
    FullWindow = 111,
    SplitHorizontally = 112,
    SplitVertically = 113,
    FastPreview = 134,
    AccuratePreview = 135,
    Zoom10 = 40091,
    Zoom25 = 40032,
    Zoom50 = 40033,
    Zoom100 = 40034,
    Zoom200 = 40035,
    Zoom400 = 40036,
    Zoom800 = 40037,
    ZoomIn = 40038,
    ZoomOut = 40039,
    ZoomBestFit = 40090,

    // Preview tabs.
    AddPreview = 40003,
    ClosePreview = 40004,
    CloseOtherPreviews = 40030,
    FirstPreview = 40101,
    LastPreview = 40102,
    PreviousPreview = 40103,
    NextPreview = 40104,

    // Bracketing. A slider's menu has a run of ids, one for each pair of preview count and step.
    Bracketing = 136,
    FirstBracketByPercent = 40041,  // to 40053
    FirstBracketBySteps = 40061,    // to 40072
};

}  // namespace vx
