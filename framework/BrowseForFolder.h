#pragma once
// The shell's folder-browse dialog, owned by a window, with hooks for its start and for each change of
// the selection. Subclasses preselect a folder or show a status text from those hooks.
#include "framework/Charset.h"

#include <windows.h>
#include <shlobj.h>

#include <string>

class CBrowseForFolder {
public:
    // title: the text above the folder tree; flags: BIF_* flags.
    CBrowseForFolder(HWND owner, std::string title, UINT flags);
    virtual ~CBrowseForFolder() = default;
    CBrowseForFolder(const CBrowseForFolder&) = delete;
    CBrowseForFolder& operator=(const CBrowseForFolder&) = delete;

    // Runs the dialog. True on OK when the chosen folder has a file-system path, which is then in path;
    // false on Cancel (path unchanged). The shell's item identifier is freed either way.
    bool SelectFolder(std::string& path);
    // The chosen item's display name (after OK).
    const std::string& DisplayName() const { return m_displayName; }

protected:
    virtual void OnInitialized() {}
    virtual void OnSelectionChanged(LPCITEMIDLIST) {}
    // Only while the dialog runs (from the hooks).
    void SetSelection(const std::string& path);
    void SetStatusText(const std::string& text);
    // An item's file-system path; empty when it has none.
    static std::string FileSystemPath(LPCITEMIDLIST item);

private:
    static int CALLBACK Callback(HWND dialog, UINT message, LPARAM lParam, LPARAM self);

    HWND m_owner;
    std::string m_title;
    UINT m_flags;
    HWND m_dialog = nullptr;
    std::string m_displayName;
};
