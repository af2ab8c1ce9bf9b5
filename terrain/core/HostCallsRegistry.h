#pragma once
// The facade's calls to the host's registry service: texts (REG_SZ) by root, key path and value name.

#include "host/application/registry/RegistryStore.h"

#include <optional>
#include <string>

namespace terrain::detail {

using host::registry::RegistryRoot;

// Creates the key when missing and sets the value; true when the store took it.
bool writeRegistryText(RegistryRoot root, const std::string& keyPath, const std::string& valueName,
                       const std::string& text);
// The value of an existing key; nothing when the key or the value is missing or the store cannot be read.
std::optional<std::string> readRegistryText(RegistryRoot root, const std::string& keyPath,
                                            const std::string& valueName);

} // namespace terrain::detail
