#pragma once

#include <functional>

#include "devhost/Host.h"

namespace bench {

// The view in which the slider is dragged.
enum class DragView {
    FitFast,      // the zoom that the window opens with, Fast Preview
    ActualSize,   // 100 %
    FitAccurate,  // the zoom that the window opens with, Accurate
};

struct DragFigures {
    double longestGap = 0;     // seconds between two finished pictures, from the first move to the last
    double releaseToLast = 0;  // seconds from the release of the button to the last finished picture, or 0
                               // when that came before
    int pictures = 0;          // finished pictures from the first move to the last
    bool finalShown = false;   // the last picture is of the slider's final value
};

// Has `run` call the module with its window, in which a user drags Fine back and forth for 3 s, the pointer
// moving every 30 ms; then steps the slider up and down by a key, to see whether the last picture of the drag
// was of its final value; and then presses OK. The preview mode must be in the preferences already.
DragFigures MeasureDrag(devhost::Module module, DragView view,
                        const std::function<void(const devhost::Module&)>& run);

}  // namespace bench
