#pragma once
// Texts (REG_SZ) in the registry under the local machine and the current user. On Windows the host's registry
// service is the real registry; elsewhere it is the host's file store.

#include "terrain/core/Export.h"

#include <string>

namespace terrain {

// 1 when written (the key made when missing). A key path, value name or text longer than the module's buffers
// hold is refused (0) and nothing is written.
TERRAIN_API int writeMachineText(const std::string& keyPath, const std::string& valueName, const std::string& text);
TERRAIN_API int writeUserText(const std::string& keyPath, const std::string& valueName, const std::string& text);
// The out text emptied, then 1 and the value when the key and value are there and the value fits the module's
// read buffer.
TERRAIN_API int readMachineText(const std::string& keyPath, const std::string& valueName, std::string& text);
TERRAIN_API int readUserText(const std::string& keyPath, const std::string& valueName, std::string& text);

namespace detail {
// The length of a text in UTF-16 characters, as the registry counts it (bytes that are no UTF-8 count one each).
std::size_t registryLength(const std::string& text);
} // namespace detail

} // namespace terrain
