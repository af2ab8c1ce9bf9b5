#include "setup/wizard/DlgPathPage.h"

#include "framework/Strings.h"
#include "setup/wizard/SBDestination.h"
#include "setup/wizard/resource.h"

namespace {
// A folder the product can go to: a path with a backslash, from a drive's root or a share. A relative
// path would land wherever the installer's current folder happens to be.
bool IsTargetFolder(const std::string& text) {
    return !text.empty() && FindLastBackslash(text) != std::string::npos && HasDriveOrShareRoot(Trim(text));
}
}  // namespace

CDlgPathPage::CDlgPathPage(HWND parent, WizardState& state) : CWizardPage(IDD_PATH_PAGE, parent, state) {
    OnCommandId(IDC_BACK, [this] { EndWith(ID_WIZBACK); });
    OnCommandId(IDC_NEXT, [this] { OnNext(); });
    OnCommandId(IDC_BROWSE, [this] { OnBrowse(); });
}

BOOL CDlgPathPage::OnInitDialog() {
    CWizardPage::OnInitDialog();
    SetItemText(IDC_TARGET_FOLDER, State().targetFolder);
    return TRUE;
}

void CDlgPathPage::OnNext() {
    State().targetFolder = ItemText(IDC_TARGET_FOLDER);
    if (IsTargetFolder(State().targetFolder)) {
        EndWith(ID_WIZNEXT);
        return;
    }
    // Not a folder path: the user corrects it in place.
    HWND edit = Item(IDC_TARGET_FOLDER);
    SetFocus(edit);
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, EM_SCROLLCARET, 0, 0);
}

void CDlgPathPage::OnBrowse() {
    CSBDestination browser(GetSafeHwnd(), LoadResourceString(GetModuleHandleA(nullptr), IDS_BROWSE_TITLE),
                                ItemText(IDC_TARGET_FOLDER));
    std::string chosen;
    if (browser.Choose(chosen)) SetItemText(IDC_TARGET_FOLDER, chosen);
}
