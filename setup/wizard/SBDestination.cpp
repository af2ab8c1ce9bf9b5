#include "setup/wizard/SBDestination.h"

#include "framework/Strings.h"
#include "setup/wizard/WizardTexts.h"

CSBDestination::CSBDestination(HWND owner, const std::string& title, const std::string& typedFolder)
    : CBrowseForFolder(owner, title, BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT), m_typedFolder(typedFolder) {}

bool CSBDestination::Choose(std::string& destination) {
    std::string folder;
    if (!SelectFolder(folder)) return false;
    destination = WithBackslash(folder) + setup::kBrowsedFolderSuffix;
    return true;
}

void CSBDestination::OnInitialized() {
    SetSelection(m_typedFolder);
    SetStatusText(m_typedFolder);
}

void CSBDestination::OnSelectionChanged(LPCITEMIDLIST item) { SetStatusText(FileSystemPath(item)); }
