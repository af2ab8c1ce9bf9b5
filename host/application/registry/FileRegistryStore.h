#pragma once
// The registry on Linux: one text file per root (HKEY_LOCAL_MACHINE.reg, HKEY_CURRENT_USER.reg) in a folder.
// Every call reads the file again, so several programs share one store; a change is written to a temporary
// file in the same folder, flushed to disk and renamed over the old one, under a lock, so that a crash at any
// moment leaves either the old or the new contents, never a mix. A file that is not in the format is never
// overwritten: calls on that root answer Invalid until someone repairs it.

#include "host/application/registry/RegistryStore.h"
#include "host/application/registry/RegistryTree.h"

#include <functional>
#include <string>
#include <vector>

namespace host::registry {

// $XDG_CONFIG_HOME/orvex-cad, else $HOME/.config/orvex-cad.
std::string defaultRegistryFolder();

class FileRegistryStore : public RegistryStore {
public:
    // The folder is made on the first write.
    explicit FileRegistryStore(std::string folder);

    RegistryStatus openKey(RegistryRoot root, const std::string& path, KeyAccess access,
                           std::unique_ptr<RegistryKey>& key) override;
    RegistryStatus createKey(RegistryRoot root, const std::string& path, std::unique_ptr<RegistryKey>& key) override;

    std::string fileOf(RegistryRoot root) const;

    // What the keys do: read a root; read it, change it and write it back under the lock. The change says
    // whether it changed anything, so that nothing is written for nothing.
    using Change = std::function<RegistryStatus(RegistryTree& tree, bool& changed)>;
    RegistryStatus load(RegistryRoot root, RegistryTree& tree) const;
    RegistryStatus update(RegistryRoot root, const Change& change);

private:
    class Lock;
    RegistryStatus save(RegistryRoot root, const RegistryTree& tree) const;
    RegistryStatus lockRoot(RegistryRoot root, int& fd) const;

    std::string folder_;
};

} // namespace host::registry
