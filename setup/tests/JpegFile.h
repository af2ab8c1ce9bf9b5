#pragma once
// Test pictures: small JPEG files drawn by code (through the system's imaging codecs).
#include <windows.h>

#include <functional>
#include <string>

namespace testing_support {

// Writes a width x height JPEG whose pixel x, y (from the top left) has the colour the function gives;
// false when the system could not encode it.
bool WriteJpeg(const std::string& path, int width, int height, const std::function<COLORREF(int, int)>& colour);
// One colour all over.
bool WriteSolidJpeg(const std::string& path, int width, int height, COLORREF colour);

}  // namespace testing_support
