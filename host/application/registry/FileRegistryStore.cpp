#include "host/application/registry/FileRegistryStore.h"

#include "host/text/Utf8.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace host::registry {

namespace {

// Makes the folder and those above it.
bool makeFolders(const std::string& folder)
{
    for (std::size_t at = 1; at <= folder.size(); ++at) {
        if (at != folder.size() && folder[at] != '/')
            continue;
        const std::string part = folder.substr(0, at);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

bool writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

class FileKey : public RegistryKey {
public:
    FileKey(FileRegistryStore& store, RegistryRoot root, std::vector<std::string> names, KeyAccess access)
        : store_(store), root_(root), names_(std::move(names)), access_(access)
    {}

    RegistryStatus readText(const std::string& valueName, std::string& text) const override
    {
        RegistryTree tree;
        if (const RegistryStatus s = store_.load(root_, tree); s != RegistryStatus::Ok)
            return s;
        const RegistryTree::Key* key = tree.key(names_);
        if (!key)
            return RegistryStatus::NotFound;
        const auto value = key->values.find(foldedName(valueName));
        if (value == key->values.end())
            return RegistryStatus::NotFound;
        text = value->second.text;
        return RegistryStatus::Ok;
    }

    RegistryStatus writeText(const std::string& valueName, const std::string& text) override
    {
        if (access_ != KeyAccess::ReadWrite)
            return RegistryStatus::AccessDenied;
        if (!text::isValidUtf8(valueName) || !text::isValidUtf8(text))
            return RegistryStatus::Invalid;
        return store_.update(root_, [&](RegistryTree& tree, bool&) {
            RegistryTree::Key* key = tree.key(names_);
            if (!key)
                return RegistryStatus::NotFound;
            RegistryTree::Value& value = key->values[foldedName(valueName)];
            if (value.name.empty())
                value.name = valueName;
            value.text = text;
            return RegistryStatus::Ok;
        });
    }

private:
    FileRegistryStore& store_;
    RegistryRoot root_;
    std::vector<std::string> names_;
    KeyAccess access_;
};

} // namespace

const char* rootName(RegistryRoot root)
{
    return root == RegistryRoot::LocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

const char* statusName(RegistryStatus status)
{
    switch (status) {
    case RegistryStatus::Ok:
        return "ok";
    case RegistryStatus::NotFound:
        return "not found";
    case RegistryStatus::AccessDenied:
        return "access denied";
    case RegistryStatus::Invalid:
        return "invalid";
    }
    return "unknown";
}

std::string defaultRegistryFolder()
{
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::string(config) + "/orvex-cad";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.config/orvex-cad";
}

// Holds the root's lock file locked for the change being made.
class FileRegistryStore::Lock {
public:
    explicit Lock(int fd) : fd_(fd) {}
    ~Lock()
    {
        if (fd_ >= 0)
            ::close(fd_); // closing releases the lock
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    int fd_;
};

FileRegistryStore::FileRegistryStore(std::string folder) : folder_(std::move(folder)) {}

std::string FileRegistryStore::fileOf(RegistryRoot root) const { return folder_ + "/" + rootName(root) + ".reg"; }

RegistryStatus FileRegistryStore::load(RegistryRoot root, RegistryTree& tree) const
{
    const int fd = ::open(fileOf(root).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // No file yet: an empty root.
        tree = RegistryTree();
        return errno == ENOENT ? RegistryStatus::Ok : RegistryStatus::AccessDenied;
    }
    std::string text;
    char buffer[8192];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
    const bool readFailed = n < 0;
    ::close(fd);
    if (readFailed)
        return RegistryStatus::AccessDenied;
    RegistryTree read;
    if (!read.fromText(text))
        return RegistryStatus::Invalid;
    tree = std::move(read);
    return RegistryStatus::Ok;
}

RegistryStatus FileRegistryStore::lockRoot(RegistryRoot root, int& fd) const
{
    if (!makeFolders(folder_))
        return RegistryStatus::AccessDenied;
    fd = ::open((fileOf(root) + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return RegistryStatus::AccessDenied;
    while (flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return RegistryStatus::AccessDenied;
        }
    }
    return RegistryStatus::Ok;
}

RegistryStatus FileRegistryStore::update(RegistryRoot root, const Change& change)
{
    int fd = -1;
    if (const RegistryStatus s = lockRoot(root, fd); s != RegistryStatus::Ok)
        return s;
    Lock lock(fd);
    RegistryTree tree;
    if (const RegistryStatus s = load(root, tree); s != RegistryStatus::Ok)
        return s;
    bool changed = true;
    if (const RegistryStatus s = change(tree, changed); s != RegistryStatus::Ok || !changed)
        return s;
    return save(root, tree);
}

RegistryStatus FileRegistryStore::save(RegistryRoot root, const RegistryTree& tree) const
{
    const std::string target = fileOf(root);
    const std::string temporary = target + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return RegistryStatus::AccessDenied;
    const bool written = writeAll(fd, tree.toText(rootName(root))) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return RegistryStatus::AccessDenied;
    }
    // The rename itself must reach the disk too.
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return RegistryStatus::Ok;
}

RegistryStatus FileRegistryStore::openKey(RegistryRoot root, const std::string& path, KeyAccess access,
                                          std::unique_ptr<RegistryKey>& key)
{
    key.reset();
    std::vector<std::string> names;
    if (!splitKeyPath(path, names))
        return RegistryStatus::Invalid;
    RegistryTree tree;
    if (const RegistryStatus s = load(root, tree); s != RegistryStatus::Ok)
        return s;
    if (!tree.hasKey(names))
        return RegistryStatus::NotFound;
    key = std::make_unique<FileKey>(*this, root, std::move(names), access);
    return RegistryStatus::Ok;
}

RegistryStatus FileRegistryStore::createKey(RegistryRoot root, const std::string& path,
                                            std::unique_ptr<RegistryKey>& key)
{
    key.reset();
    std::vector<std::string> names;
    if (!splitKeyPath(path, names))
        return RegistryStatus::Invalid;
    const RegistryStatus s = update(root, [&](RegistryTree& tree, bool& changed) {
        changed = tree.addKey(names);
        return RegistryStatus::Ok;
    });
    if (s == RegistryStatus::Ok)
        key = std::make_unique<FileKey>(*this, root, std::move(names), KeyAccess::ReadWrite);
    return s;
}

} // namespace host::registry
