#pragma once
// What the wizard holds while its pages run: each page gets it at construction, reads it when it starts
// and writes back what it owns.
#include <string>

struct WizardState {
    int agreed = 0;             // 1 while the agree choice is selected
    std::string sourceFolder;   // the running program's folder (the install page adds a backslash)
    std::string targetFolder;   // the folder the product goes to
};
