#include "WizardEndToEnd.h"

#include "setup/steps/SetupConstants.h"
#include "setup/tests/RegistryTestKeys.h"
#include "setup/tests/fixtures/ControlFixtures.h"
#include "setup/wizard/resource.h"
#include "tools/driver/Driver.h"

namespace testing_support {

void MakeSmallMedium(const TempFolder& medium) {
    MakeFolders(medium / "Support\\arx\\R17");
    WriteFileBytes(medium / "Support\\arx\\R17\\terrain.arx", "module");
    MakeFolders(medium / "Controls");
    WriteFileBytes(medium / "Controls\\说明.txt", "controls");
    MakeFolders(medium / "图框");
    WriteFileBytes(medium / "图框\\A3.dwg", "frame");
    MakeFolders(medium / "Data");
    WriteFileBytes(medium / "Data\\土方.dat", "data");
    MakeFolders(medium / "Database");
    WriteFileBytes(medium / "Database\\terrain.mdb", "database");
    MakeFolders(medium / "模板");
    MakeFolders(medium / "Temp");
    MakeFolders(medium / "安装界面");
    WriteFileBytes(medium / "安装界面\\1.jpg", "not installed");
    WriteFileBytes(medium / "readme.txt", "read me");
}

void WizardEndToEnd::SetUp() {
    ASSERT_TRUE(FileExists(BuiltSetupPath())) << BuiltSetupPath();
    RunRegTool("delete \"HKLM\\" + std::string(setup::kProductKey) + "\" /f");
}

void WizardEndToEnd::TearDown() { RunRegTool("delete \"HKLM\\" + std::string(setup::kProductKey) + "\" /f"); }

void WizardEndToEnd::GoToInstall(SetupSession& session, const std::string& target) {
    ASSERT_TRUE(session.Click(kTitle, IDC_INTRO_HINT, IDC_NEXT));
    ASSERT_TRUE(session.Click(kTitle, IDC_DISAGREE, IDC_AGREE));
    ASSERT_TRUE(session.Click(kTitle, IDC_DISAGREE, IDC_NEXT));
    HWND folderPage = session.WaitFor(kTitle, IDC_TARGET_FOLDER);
    ASSERT_NE(folderPage, nullptr);
    ASSERT_TRUE(driver::SetControlText(folderPage, IDC_TARGET_FOLDER, target));
    ASSERT_TRUE(driver::Click(folderPage, IDC_NEXT, SetupSession::kStepTimeoutMs));
}

void WizardEndToEnd::QuitFrom(SetupSession& session, int markerId) {
    ASSERT_TRUE(session.Click(kTitle, markerId, IDCANCEL));
    ASSERT_TRUE(session.Click(kTitle, IDYES, IDYES));
    EXPECT_TRUE(session.WaitForExit());
}

ConfigurationCleanup::~ConfigurationCleanup() {
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, setup::kProductKey);
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, setup::kUninstallKey);
    DeleteRegistryTree(HKEY_CURRENT_USER, ORVEX_CONTROL_FIXTURE_KEY);
}

}  // namespace testing_support
