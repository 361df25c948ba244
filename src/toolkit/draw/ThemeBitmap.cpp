/*
 * Chooses the resource id of a picture: Silver looks for a variant in a short table, and a picture
 * without one falls back on its enum value. Undo gives 12007 in Silver and 2007 otherwise, while
 * Warning stays 501.
 */
#include "toolkit/draw/ThemeBitmap.h"

namespace vx {
namespace {

struct SilverVariant {
    ThemeBitmap bitmap;
    int silverId;
};

constexpr SilverVariant kThemeBitmapTable[] = {
    {ThemeBitmap::ProductLogo, 11001}, {ThemeBitmap::AboutArtwork, 10203}, {ThemeBitmap::Undo, 12007},
    {ThemeBitmap::Redo, 12008},        {ThemeBitmap::UndoDisabled, 12017}, {ThemeBitmap::RedoDisabled, 12018},
    {ThemeBitmap::ScrollRight, 10601}, {ThemeBitmap::ScrollLeft, 10602},
};

}  // namespace

int MapThemeBitmapId(ThemeBitmap bitmap, ColorTheme theme) {
    if (theme == ColorTheme::Silver) {
        for (const SilverVariant& variant : kThemeBitmapTable)
            if (variant.bitmap == bitmap) return variant.silverId;
    }
    return static_cast<int>(bitmap);
}

}  // namespace vx
