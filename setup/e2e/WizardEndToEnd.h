#pragma once
// What the end-to-end tests of the wizard share: the small medium, the walk to the install page, the
// way out, and the clean-up of what a full installation writes outside its folder.
#include "SetupSession.h"
#include "TestSupport.h"
#include "setup/wizard/WizardTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

inline const std::string kTitle = setup::kWizardTitle;
// Caption of the install page's cancel question: the program's name.
inline const std::string kProgramName = "Setup";
// Files of the Blocks folder in a medium whose copy must take seconds.
constexpr int kManyFiles = 3000;

// A medium with one entry per folder, so the log's order is fixed whatever the file system's order.
void MakeSmallMedium(const TempFolder& medium);

class WizardEndToEnd : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Intro -> agreement (agree) -> folder (the given target) -> install.
    void GoToInstall(SetupSession& session, const std::string& target);
    // Cancel on the page with the marker, Yes to the quit question: the program ends.
    void QuitFrom(SetupSession& session, int markerId);
};

// What a full installation writes beyond the target folder, removed again whatever the test's outcome.
struct ConfigurationCleanup {
    ~ConfigurationCleanup();
};

}  // namespace testing_support
