#pragma once
// The host's registry: keys under two roots, addressed by backslash-separated paths
// ("SOFTWARE\\Velmark\\enggOrvex\\V8"), holding text values (REG_SZ) by name. Key and value names compare
// without regard to ASCII case and keep the case they were created with. Texts are UTF-8 here; a back end
// converts them as its platform needs. Back ends: FileRegistryStore (a text file per root); a Windows one over
// the real registry can implement the same interface.

#include <memory>
#include <string>

namespace host::registry {

enum class RegistryRoot { LocalMachine, CurrentUser };

enum class RegistryStatus {
    Ok,
    NotFound,     // no such key or value (or the key was deleted since it was opened)
    AccessDenied, // the key is open for reading only, or the store cannot be written
    Invalid,      // a malformed path or name, a text not in UTF-8, or a store whose contents are unreadable
};

enum class KeyAccess { Read, ReadWrite };

const char* rootName(RegistryRoot root);
const char* statusName(RegistryStatus status);

// An open key. Every call sees the store as it is at that moment.
class RegistryKey {
public:
    virtual ~RegistryKey() = default;
    // The empty name is the key's default value.
    virtual RegistryStatus readText(const std::string& valueName, std::string& text) const = 0;
    virtual RegistryStatus writeText(const std::string& valueName, const std::string& text) = 0;
};

class RegistryStore {
public:
    virtual ~RegistryStore() = default;
    // An existing key; NotFound when it is missing.
    virtual RegistryStatus openKey(RegistryRoot root, const std::string& path, KeyAccess access,
                                   std::unique_ptr<RegistryKey>& key) = 0;
    // The key, made with every missing key on its path; open for reading and writing.
    virtual RegistryStatus createKey(RegistryRoot root, const std::string& path, std::unique_ptr<RegistryKey>& key) = 0;
};

} // namespace host::registry
