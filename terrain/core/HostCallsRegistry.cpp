/*
 * Stores and fetches text values through the host application's registry service. A write creates
 * or opens the key, while a read opens an existing key with read access only, so reading never
 * makes a key.
 */
#include "terrain/core/HostCallsRegistry.h"

#include "host/application/Application.h"

namespace terrain::detail {

using host::registry::RegistryKey;
using host::registry::RegistryStatus;

bool writeRegistryText(RegistryRoot root, const std::string& keyPath, const std::string& valueName,
                       const std::string& text)
{
    std::unique_ptr<RegistryKey> key;
    // && short-circuits, so writeText runs only when createKey answered Ok and filled key.
    return host::application().registry().createKey(root, keyPath, key) == RegistryStatus::Ok &&
           key->writeText(valueName, text) == RegistryStatus::Ok;
}

std::optional<std::string> readRegistryText(RegistryRoot root, const std::string& keyPath, const std::string& valueName)
{
    std::unique_ptr<RegistryKey> key;
    std::string text;
    if (host::application().registry().openKey(root, keyPath, host::registry::KeyAccess::Read, key) !=
            RegistryStatus::Ok ||
        key->readText(valueName, text) != RegistryStatus::Ok)
        return std::nullopt;
    return text;
}

} // namespace terrain::detail
