// Usage: gallery [--silver]

#include <string_view>

#include "gallery/GalleryDialog.h"

int main(int argc, char** argv) {
    vx::GalleryValues values;
    if (argc > 1 && std::string_view(argv[1]) == "--silver")
        values.preferences.SetValue(vx::pref::kTheme, vx::ColorTheme::Silver);
    vx::CGalleryDialog(values).Run();
}
