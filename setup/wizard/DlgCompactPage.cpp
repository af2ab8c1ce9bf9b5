#include "setup/wizard/DlgCompactPage.h"

#include "setup/wizard/WizardTexts.h"
#include "setup/wizard/resource.h"

namespace {
// Posted at initialisation, handled once the dialog manager has given the licence box the focus.
constexpr UINT kShowLicenceStart = WM_APP + 1;
}  // namespace

CDlgCompactPage::CDlgCompactPage(HWND parent, WizardState& state) : CWizardPage(IDD_COMPACT_PAGE, parent, state) {
    // Focusing the licence selects all of it and scrolls to its end; the reader starts at the top.
    OnMessage(kShowLicenceStart, [this](WPARAM, LPARAM) -> LRESULT {
        SendMessageA(Item(IDC_LICENCE), EM_SETSEL, 0, 0);
        SendMessageA(Item(IDC_LICENCE), EM_SCROLLCARET, 0, 0);
        return 0;
    });
    OnCommandId(IDC_AGREE, [this] { OnAgreeClicked(); });
    OnCommandId(IDC_DISAGREE, [this] { OnDisagreeClicked(); });
    OnCommandId(IDC_BACK, [this] { EndWith(ID_WIZBACK); });
    OnCommandId(IDC_NEXT, [this] { EndWith(ID_WIZNEXT); });
}

BOOL CDlgCompactPage::OnInitDialog() {
    CWizardPage::OnInitDialog();
    SetItemText(IDC_LICENCE, setup::kLicenceText);
    ShowChoice(State().agreed == 1);
    PostMessageA(GetSafeHwnd(), kShowLicenceStart, 0, 0);
    return TRUE;
}

void CDlgCompactPage::ShowChoice(bool agreed) {
    SetChecked(IDC_AGREE, agreed);
    SetChecked(IDC_DISAGREE, !agreed);
    EnableItem(IDC_NEXT, agreed);
    State().agreed = agreed ? 1 : 0;
}

void CDlgCompactPage::OnAgreeClicked() { ShowChoice(IsChecked(IDC_AGREE)); }

void CDlgCompactPage::OnDisagreeClicked() { ShowChoice(!IsChecked(IDC_DISAGREE)); }
