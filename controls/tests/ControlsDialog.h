#pragma once
// The control tests' dialog with a shaded button on every button and the shadow label attached,
// and what the tests read back from the screen.
#include "controls/ShadeButton.h"
#include "controls/StaticEx.h"
#include "framework/testing/ScriptedDialog.h"

#include <map>

namespace testing_support {

class ControlsDialog : public ScriptedDialog {
public:
    explicit ControlsDialog(Steps steps);
    CxShadeButton& Button(int id) { return m_buttons[id]; }
    CStaticEx& Label() { return m_label; }
    int Clicks(int id) const;
    // The screen colour of a face pixel (its palette entry).
    static COLORREF FaceColour(const ShadeBitmap& face, int x, int y);

private:
    std::map<int, CxShadeButton> m_buttons;
    std::map<int, int> m_clicks;
    CStaticEx m_label;
};

}  // namespace testing_support
