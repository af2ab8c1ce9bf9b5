#include "host/application/registry/RegistryTree.h"

#include "host/text/Utf8.h"

#include <sstream>

namespace host::registry {

namespace {

constexpr std::size_t kMaxKeyName = 255;

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

// Reads a quoted text at `pos` and moves past it; false when it is not one.
bool unquote(const std::string& line, std::size_t& pos, std::string& out)
{
    out.clear();
    if (pos >= line.size() || line[pos] != '"')
        return false;
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++pos == line.size())
            return false;
        switch (line[pos]) {
        case '\\':
            out += '\\';
            break;
        case '"':
            out += '"';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return false;
        }
    }
    return false;
}

} // namespace

std::string foldedName(const std::string& name)
{
    std::string out = name;
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool splitKeyPath(const std::string& path, std::vector<std::string>& names)
{
    names.clear();
    if (path.empty() || !text::isValidUtf8(path))
        return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find('\\', start);
        std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (name.empty() || name.size() > kMaxKeyName)
            return false;
        for (char c : name)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                return false;
        names.push_back(std::move(name));
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

std::string RegistryTree::foldedPath(const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : "\\") + foldedName(n);
    return out;
}

bool RegistryTree::hasKey(const std::vector<std::string>& names) const { return key(names) != nullptr; }

bool RegistryTree::addKey(const std::vector<std::string>& names)
{
    bool made = false;
    std::vector<std::string> upTo;
    std::string path;
    for (const std::string& n : names) {
        upTo.push_back(n);
        path += (path.empty() ? "" : "\\") + n;
        const auto [at, inserted] = keys_.try_emplace(foldedPath(upTo));
        if (inserted) {
            at->second.path = path;
            made = true;
        } else {
            path = at->second.path; // keep the case the key above was made with
        }
    }
    return made;
}

RegistryTree::Key* RegistryTree::key(const std::vector<std::string>& names)
{
    const auto at = keys_.find(foldedPath(names));
    return at == keys_.end() ? nullptr : &at->second;
}

const RegistryTree::Key* RegistryTree::key(const std::vector<std::string>& names) const
{
    const auto at = keys_.find(foldedPath(names));
    return at == keys_.end() ? nullptr : &at->second;
}

std::string RegistryTree::toText(const std::string& rootName) const
{
    std::string out = "; orvex-cad registry " + rootName + "\n";
    for (const auto& [folded, k] : keys_) {
        out += "\n[" + k.path + "]\n";
        for (const auto& [foldedValue, v] : k.values)
            out += (v.name.empty() ? "@" : quoted(v.name)) + "=" + quoted(v.text) + "\n";
    }
    return out;
}

bool RegistryTree::fromText(const std::string& text)
{
    std::map<std::string, Key> keys;
    Key* current = nullptr;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            std::vector<std::string> names;
            if (line.back() != ']' || !splitKeyPath(line.substr(1, line.size() - 2), names))
                return false;
            std::string folded;
            for (const std::string& n : names)
                folded += (folded.empty() ? "" : "\\") + foldedName(n);
            current = &keys[folded];
            current->path = line.substr(1, line.size() - 2);
            continue;
        }
        std::size_t pos = 0;
        std::string name;
        std::string value;
        if (!current)
            return false;
        if (line[0] == '@')
            pos = 1;
        else if (!unquote(line, pos, name))
            return false;
        if (pos >= line.size() || line[pos++] != '=' || !unquote(line, pos, value) || pos != line.size())
            return false;
        if (!text::isValidUtf8(name) || !text::isValidUtf8(value))
            return false;
        current->values[foldedName(name)] = {name, value};
    }
    // Every key above a listed key exists, as in a real registry.
    RegistryTree tree;
    tree.keys_ = std::move(keys);
    std::vector<std::string> names;
    for (const auto& entry : std::map<std::string, Key>(tree.keys_))
        if (splitKeyPath(entry.second.path, names))
            tree.addKey(names);
    keys_ = std::move(tree.keys_);
    return true;
}

} // namespace host::registry
