#include "framework/BrowseForFolder.h"

#include <objbase.h>

#include <memory>

namespace {
// Item identifiers come from the shell's allocator and go back to it.
struct ItemIdListFree {
    void operator()(ITEMIDLIST* item) const { CoTaskMemFree(item); }
};
}  // namespace

CBrowseForFolder::CBrowseForFolder(HWND owner, std::string title, UINT flags)
    : m_owner(owner), m_title(std::move(title)), m_flags(flags) {}

bool CBrowseForFolder::SelectFolder(std::string& path) {
    char displayName[MAX_PATH] = {};
    BROWSEINFOA info{};
    info.hwndOwner = m_owner;
    info.pidlRoot = nullptr;  // the whole name space
    info.pszDisplayName = displayName;
    info.lpszTitle = m_title.c_str();
    info.ulFlags = m_flags;
    info.lpfn = &CBrowseForFolder::Callback;
    info.lParam = reinterpret_cast<LPARAM>(this);
    const std::unique_ptr<ITEMIDLIST, ItemIdListFree> chosen(SHBrowseForFolderA(&info));
    m_dialog = nullptr;
    if (!chosen) return false;
    m_displayName = displayName;
    const std::string folder = FileSystemPath(chosen.get());
    if (folder.empty()) return false;
    path = folder;
    return true;
}

void CBrowseForFolder::SetSelection(const std::string& path) {
    if (m_dialog) SendMessageA(m_dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(path.c_str()));
}

void CBrowseForFolder::SetStatusText(const std::string& text) {
    if (m_dialog) SendMessageA(m_dialog, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::string CBrowseForFolder::FileSystemPath(LPCITEMIDLIST item) {
    char path[MAX_PATH] = {};
    return item && SHGetPathFromIDListA(item, path) ? std::string(path) : std::string();
}

int CALLBACK CBrowseForFolder::Callback(HWND dialog, UINT message, LPARAM lParam, LPARAM self) {
    auto* browser = reinterpret_cast<CBrowseForFolder*>(self);
    browser->m_dialog = dialog;
    if (message == BFFM_INITIALIZED) browser->OnInitialized();
    if (message == BFFM_SELCHANGED) browser->OnSelectionChanged(reinterpret_cast<LPCITEMIDLIST>(lParam));
    return 0;
}
