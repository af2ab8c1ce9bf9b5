#pragma once
// Test harness: a real modal dialog on a template of the test program, which runs a test's steps
// inside its own message loop once it is up, then ends itself whatever the steps did.
#include "framework/Dialog.h"

#include <functional>

namespace testing_support {

class ScriptedDialog : public CDialog {
public:
    using Steps = std::function<void(ScriptedDialog&)>;
    ScriptedDialog(UINT templateId, Steps steps);

    // Runs at initialisation, before the dialog is shown (subclassing controls, say).
    void SetInitialisation(Steps initialise) { m_initialise = std::move(initialise); }

    // Handler registration, open to the tests.
    using CDialog::OnCommand;
    using CDialog::OnCommandId;
    using CDialog::OnMessage;
    using CDialog::OnNotify;

protected:
    BOOL OnInitDialog() override;

private:
    Steps m_steps;
    Steps m_initialise;
};

// Dispatches the calling thread's messages for the given time.
void PumpMessagesFor(DWORD milliseconds);
// Dispatches messages until the condition holds; false when it did not within the time.
bool PumpMessagesUntil(DWORD timeoutMs, const std::function<bool()>& condition);

}  // namespace testing_support
