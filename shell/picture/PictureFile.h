#pragma once
// Pictures of the current drawing as files: PNG (pixels) and SVG (the same drawing as vectors), the size of the
// drawing window.

#include "shell/picture/PictureRenderer.h"

#include <string>

namespace shell {

enum class PictureFormat { Png, Svg };

// The current drawing in its current view, with the drag under way (when given); false and the reason when the
// file could not be written.
bool writePicture(const std::string& path, PictureFormat format, PictureRenderer::Summary& summary, std::string& error,
                  host::ProgressMeter* progress = nullptr, const DragPreview* drag = nullptr);

} // namespace shell
