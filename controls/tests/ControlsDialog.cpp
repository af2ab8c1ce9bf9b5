#include "ControlsDialog.h"

#include "ControlsTestResources.h"

#include <gtest/gtest.h>

namespace testing_support {

namespace {
// Every button but the parking one, which stays a plain button to park the pointer on.
constexpr int kShadedButtons[] = {IDC_PUSH, IDC_DEFAULT, IDC_CHECK, IDC_RADIO_A,
                                  IDC_RADIO_B, IDC_PUSH_LIKE, IDC_LEFT, IDC_RIGHT, IDC_FLAT};
}  // namespace

ControlsDialog::ControlsDialog(Steps steps) : ScriptedDialog(IDD_CONTROLS, std::move(steps)) {
    for (int id : kShadedButtons) OnCommandId(id, [this, id] { ++m_clicks[id]; });
    SetInitialisation([this](ScriptedDialog& dialog) {
        for (int id : kShadedButtons) {
            ASSERT_TRUE(m_buttons[id].SubclassDlgItem(id, dialog.GetSafeHwnd())) << id;
            ASSERT_TRUE(m_buttons[id].BuildShadeImages(id == IDC_DEFAULT ? 6 : 7, 8, 10, 0, RGB(0, 0, 0))) << id;
        }
        ASSERT_TRUE(m_label.SubclassDlgItem(IDC_LABEL, dialog.GetSafeHwnd()));
    });
}

int ControlsDialog::Clicks(int id) const {
    const auto found = m_clicks.find(id);
    return found == m_clicks.end() ? 0 : found->second;
}

COLORREF ControlsDialog::FaceColour(const ShadeBitmap& face, int x, int y) {
    const int index = face.PixelIndex(x, y);
    if (index < 0) return 0xFFFFFFFF;
    const RGBQUAD entry = face.Palette()[index];
    return RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
}

}  // namespace testing_support
