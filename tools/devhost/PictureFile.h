#pragma once

#include <filesystem>

#include "devhost/Document.h"

// JPEG, PNG and TIFF through the Windows Imaging Component. Failures throw std::runtime_error with a line
// for the user.

namespace devhost {

// Grey or RGB at the file's depth; a layer when the file has transparency. Upright, by the orientation tag
// of a JPEG or TIFF.
Document ReadPicture(const std::filesystem::path& path);

// Throws unless the path's extension names a format that holds the document's depth and transparency.
void CheckPictureFormat(const std::filesystem::path& path, const Document& document);

// `document` must be grey or RGB.
void WritePicture(const std::filesystem::path& path, const Document& document);

}  // namespace devhost
