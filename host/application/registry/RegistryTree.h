#pragma once
// The contents of one registry root in memory, and their file format: readable text like a .reg file,
//     ; orvex-cad registry HKEY_CURRENT_USER
//     [SOFTWARE\Velmark\enggOrvex\V8]
//     "installPath"="C:\\Velmark\\"
//     @="the key's default value"
// with \\, \", \n and \r escaped inside quotes. Keys are listed whole, so empty keys survive.

#include <map>
#include <string>
#include <vector>

namespace host::registry {

// The form names are compared in (ASCII letters upper-cased).
std::string foldedName(const std::string& name);

// The names of a key path; false for an empty path, an empty name (a leading, trailing or doubled backslash), a
// name longer than 255 bytes or holding a control character, or text that is not UTF-8.
bool splitKeyPath(const std::string& path, std::vector<std::string>& names);

class RegistryTree {
public:
    struct Value {
        std::string name;
        std::string text;
    };
    struct Key {
        std::string path;                    // as created
        std::map<std::string, Value> values; // by folded name
    };

    bool hasKey(const std::vector<std::string>& names) const;
    // Makes the key and those above it; true when anything was made.
    bool addKey(const std::vector<std::string>& names);
    // Null when there is no such key.
    Key* key(const std::vector<std::string>& names);
    const Key* key(const std::vector<std::string>& names) const;

    std::string toText(const std::string& rootName) const;
    // False (and the tree unchanged) when the text is not in the format.
    bool fromText(const std::string& text);

private:
    static std::string foldedPath(const std::vector<std::string>& names);

    std::map<std::string, Key> keys_; // by folded path
};

} // namespace host::registry
