#include "ProductInstall.h"

#include "SetupSession.h"
#include "setup/wizard/WizardTexts.h"
#include "setup/wizard/resource.h"
#include "tools/driver/Driver.h"

bool InstallProduct(const std::string& mediumFolder, const std::string& targetFolder) {
    const std::string title = setup::kWizardTitle;
    SetupSession session(mediumFolder);
    if (!session.Started() || !session.Click(title, IDC_INTRO_HINT, IDC_NEXT) ||
        !session.Click(title, IDC_DISAGREE, IDC_AGREE) || !session.Click(title, IDC_DISAGREE, IDC_NEXT))
        return false;
    HWND folderPage = session.WaitFor(title, IDC_TARGET_FOLDER);
    if (!folderPage || !driver::SetControlText(folderPage, IDC_TARGET_FOLDER, targetFolder) ||
        !driver::Click(folderPage, IDC_NEXT, SetupSession::kStepTimeoutMs))
        return false;
    // The finish page, once the copy is done: no read-me, then finish.
    return session.Click(title, IDC_README, IDC_README) && session.Click(title, IDC_README, IDC_NEXT) &&
           session.WaitForExit();
}
