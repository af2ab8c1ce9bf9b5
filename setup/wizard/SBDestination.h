#pragma once
// The folder page's browse dialog: it opens on the folder typed so far, shows the selected folder's
// path as its status, and turns the chosen folder into the product's folder inside it.
#include "framework/BrowseForFolder.h"

class CSBDestination : public CBrowseForFolder {
public:
    CSBDestination(HWND owner, const std::string& title, const std::string& typedFolder);
    // True on OK: destination := the chosen folder, a backslash, "Velmark\Orvex". Unchanged on Cancel.
    bool Choose(std::string& destination);

protected:
    void OnInitialized() override;
    void OnSelectionChanged(LPCITEMIDLIST item) override;

private:
    std::string m_typedFolder;
};
