#pragma once
// What the uninstaller may remove: only what Setup could have written for the installation it undoes,
// whatever the log says. The log lies in the product folder where anyone who can write there can
// change it; it must never become a way to delete someone else's files or keys.
//
// Allowed, after resolving the logged path to a full path (GetFullPathName: ".." and "." resolved,
// slashes turned into backslashes), compared case-insensitively by character:
//   files     direct children of the install folder, anything below one of its product folders, the
//             program group folder and its direct children, the desktop shortcut;
//   folders   the product folders and anything below them, the program group folder;
//   controls  direct children of the install folder's controls folder;
//   keys      the product key and the uninstall entry under HKEY_LOCAL_MACHINE, nothing else.
// Logged paths must be full drive paths ("X:\..."); device, UNC and "\\?\" forms are refused. No
// folder between the install folder (or the group folder) and the entry, nor the entry itself, may
// be a reparse point: Setup never makes one, and one could lead anywhere.
#include "framework/Charset.h"

#include <windows.h>

#include <map>
#include <string>

class CRemovalScope {
public:
    // Allows nothing.
    CRemovalScope() = default;
    // installFolder: the folder the log belongs to. desktopFolder, programsFolder: the user's shell
    // folders, empty when there are none (then no shortcut is allowed).
    CRemovalScope(const std::string& installFolder, const std::string& desktopFolder,
                  const std::string& programsFolder);
    // The installation in installFolder, with the shell folders Setup finds (the same rules).
    static CRemovalScope ForInstallation(const std::string& installFolder);

    // Each gives the full path to act on when the logged value lies inside the scope.
    bool AllowsFile(const std::string& value, std::string& path);
    bool AllowsFolder(const std::string& value, std::string& path);
    bool AllowsControl(const std::string& value, std::string& path);
    // A "RegDB Key: " value: root code "2" and one of the two keys, in any case.
    bool AllowsRegistryKey(const std::string& value, HKEY& root, std::string& keyPath) const;

private:
    // No reparse point in the folders below `base` down to `full`, nor at `full` itself. The folders
    // looked at are remembered: thousands of files share a few folders.
    bool FreeOfReparsePoints(const std::string& base, const std::string& full);

    std::string m_install;      // resolved, without trailing backslash; empty: nothing allowed
    std::string m_group;        // resolved program group folder; empty: none
    std::string m_desktopLink;  // resolved desktop shortcut; empty: none
    std::map<std::string, bool> m_reparseChecked;  // folder -> true when it is no reparse point
};
