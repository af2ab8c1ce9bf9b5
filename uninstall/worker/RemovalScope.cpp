#include "uninstall/worker/RemovalScope.h"

#include "framework/Strings.h"
#include "installlog/InstallLog.h"
#include "setup/steps/Paths.h"
#include "setup/steps/SetupConstants.h"
#include "setup/steps/ShellLinks.h"

namespace {

// The only root a logged key may have: Setup writes its two keys under HKEY_LOCAL_MACHINE.
constexpr char kMachineRootCode[] = "2";

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// "X:\" or "X:/" at the start.
bool IsDrivePath(const std::string& path) {
    return path.size() >= 3 && IsAsciiLetter(path[0]) && path[1] == ':' && (path[2] == '\\' || path[2] == '/');
}

// Compares by the characters of `text`: single-byte characters ignore ASCII case, double-byte ones must
// match byte for byte (a trail byte may look like a letter). The prefix must end on a character boundary.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (prefix.size() > text.size()) return false;
    size_t i = 0;
    while (i < prefix.size()) {
        const size_t next = NextCharIndex(text, i);
        if (next > prefix.size()) return false;
        if (next - i == 2) {
            if (text[i] != prefix[i] || text[i + 1] != prefix[i + 1]) return false;
        } else if (FoldAscii(text[i]) != FoldAscii(prefix[i])) {
            return false;
        }
        i = next;
    }
    return true;
}

bool SameNoCase(const std::string& a, const std::string& b) { return a.size() == b.size() && StartsWithNoCase(a, b); }

// The full path the system makes of a logged full drive path, without a trailing backslash ("C:\" gives
// "C:"); empty for anything else (relative, UNC, device paths, control characters).
std::string ResolveDrivePath(const std::string& value) {
    if (!IsDrivePath(value)) return std::string();
    for (char c : value)
        if (static_cast<unsigned char>(c) < 0x20) return std::string();
    const DWORD needed = GetFullPathNameA(value.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return std::string();
    std::string full(needed, '\0');
    const DWORD length = GetFullPathNameA(value.c_str(), needed, &full[0], nullptr);
    if (length == 0 || length >= needed) return std::string();
    full.resize(length);
    if (!IsDrivePath(full) || full[2] != '\\') return std::string();  // "C:\x\CON" becomes "\\.\CON"
    if (EndsWithChar(full, '\\')) full.pop_back();
    return full;
}

// The part of `full` below `folder`; false when full is not strictly inside it.
bool Below(const std::string& folder, const std::string& full, std::string& relative) {
    if (folder.empty() || full.size() <= folder.size() + 1 || !StartsWithNoCase(full, folder + '\\')) return false;
    relative = full.substr(folder.size() + 1);
    return true;
}

// Index of the first backslash character, or npos.
size_t FirstBackslash(const std::string& text) {
    for (size_t i = 0; i < text.size(); i = NextCharIndex(text, i))
        if (text[i] == '\\') return i;
    return std::string::npos;
}

bool IsProductFolder(const std::string& name) {
    for (const char* product : setup::kProductFolders)
        if (SameNoCase(name, product)) return true;
    return false;
}

// The folder of a resolved path (cut at its last backslash); empty when it has none.
std::string ParentOf(const std::string& full) {
    const size_t slash = FindLastBackslash(full);
    return slash == std::string::npos ? std::string() : full.substr(0, slash);
}

}  // namespace

CRemovalScope::CRemovalScope(const std::string& installFolder, const std::string& desktopFolder,
                             const std::string& programsFolder)
    : m_install(ResolveDrivePath(installFolder)) {
    if (!programsFolder.empty()) m_group = ResolveDrivePath(JoinPath(programsFolder, setup::kProgramGroupName));
    if (!desktopFolder.empty()) m_desktopLink = ResolveDrivePath(JoinPath(desktopFolder, setup::kDesktopShortcutName));
}

CRemovalScope CRemovalScope::ForInstallation(const std::string& installFolder) {
    std::string desktop, programs;
    if (!FindShellFolders(desktop, programs)) return CRemovalScope(installFolder, "", "");
    return CRemovalScope(installFolder, desktop, programs);
}

bool CRemovalScope::AllowsFile(const std::string& value, std::string& path) {
    const std::string full = ResolveDrivePath(value);
    std::string relative;
    bool inside = false;
    std::string base;
    if (Below(m_install, full, relative)) {
        const size_t slash = FirstBackslash(relative);
        inside = slash == std::string::npos || IsProductFolder(relative.substr(0, slash));
        base = m_install;
    } else if (!m_group.empty() && (SameNoCase(full, m_group) ||
                                    (Below(m_group, full, relative) && FirstBackslash(relative) == std::string::npos))) {
        inside = true;
        base = ParentOf(m_group);  // the group folder itself must be a plain folder too
    } else if (!m_desktopLink.empty() && SameNoCase(full, m_desktopLink)) {
        inside = true;
        base = ParentOf(m_desktopLink);
    }
    if (!inside || !FreeOfReparsePoints(base, full)) return false;
    path = full;
    return true;
}

bool CRemovalScope::AllowsFolder(const std::string& value, std::string& path) {
    const std::string full = ResolveDrivePath(value);
    std::string relative, base;
    if (Below(m_install, full, relative)) {
        if (!IsProductFolder(relative.substr(0, FirstBackslash(relative)))) return false;
        base = m_install;
    } else if (!m_group.empty() && SameNoCase(full, m_group)) {
        base = ParentOf(m_group);
    } else {
        return false;
    }
    if (!FreeOfReparsePoints(base, full)) return false;
    path = full;
    return true;
}

bool CRemovalScope::AllowsControl(const std::string& value, std::string& path) {
    const std::string full = ResolveDrivePath(value);
    std::string relative;
    if (!Below(m_install, full, relative)) return false;
    const size_t slash = FirstBackslash(relative);
    if (slash == std::string::npos || !SameNoCase(relative.substr(0, slash), setup::kControlsFolder)) return false;
    const std::string name = relative.substr(slash + 1);
    if (name.empty() || FirstBackslash(name) != std::string::npos || !FreeOfReparsePoints(m_install, full)) return false;
    path = full;
    return true;
}

bool CRemovalScope::AllowsRegistryKey(const std::string& value, HKEY& root, std::string& keyPath) const {
    std::string code, key;
    if (!installlog::SplitRegKey(value, code, key) || code != kMachineRootCode) return false;
    if (!SameNoCase(key, setup::kProductKey) && !SameNoCase(key, setup::kUninstallKey)) return false;
    root = HKEY_LOCAL_MACHINE;
    keyPath = key;
    return true;
}

bool CRemovalScope::FreeOfReparsePoints(const std::string& base, const std::string& full) {
    if (base.empty()) return false;
    for (size_t i = base.size() + 1; i <= full.size(); i = NextCharIndex(full, i)) {
        if (i < full.size() && full[i] != '\\') continue;
        const std::string step = full.substr(0, i);
        const bool entry = i == full.size();  // the entry itself goes away: not remembered
        const auto known = entry ? m_reparseChecked.end() : m_reparseChecked.find(step);
        bool plain = true;
        if (known != m_reparseChecked.end()) {
            plain = known->second;
        } else {
            const DWORD attributes = GetFileAttributesA(step.c_str());
            plain = attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
            if (!entry) m_reparseChecked[step] = plain;
        }
        if (!plain) return false;
        if (entry) break;
    }
    return true;
}
