#include "ControlsDialog.h"
#include "ControlsTestResources.h"
#include "framework/testing/WindowPixels.h"
#include "tools/driver/Driver.h"

#include <gtest/gtest.h>

#include <functional>

using testing_support::ControlsDialog;
using testing_support::PumpMessagesUntil;
using testing_support::ScriptedDialog;
using testing_support::WindowPixels;

namespace {

constexpr DWORD kInputTimeoutMs = 5000;

struct Point {
    int x, y;
};

// A face pixel inside the edges and the focus lines, left of the centred text, where hovering changes
// the colour (near white it would not).
Point FacePoint(const CxShadeButton& button) {
    const ShadeFaces& faces = button.Faces();
    const int first = button.FocusInset() + 2;
    for (int y = first; y < faces.normal.Height() - first; ++y)
        for (int x = first; x < first + 6; ++x)
            if (ControlsDialog::FaceColour(faces.hot, x, y) != ControlsDialog::FaceColour(faces.normal, x, y))
                return {x, y};
    ADD_FAILURE() << "no face pixel that hovering changes";
    return {first, first};
}

bool Pushed(HWND button) { return (SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; }

// Parks the pointer on the plain button, away from every shaded one.
void ParkPointer(ControlsDialog& d) { ASSERT_TRUE(driver::MoveMouseOver(d.GetSafeHwnd(), IDC_PARKING)); }

// Runs the steps on the shown dialog's push button, with the pointer parked away from it.
void WithPushButton(const std::function<void(ControlsDialog&, CxShadeButton&)>& steps) {
    ControlsDialog dialog([&](ScriptedDialog& d) {
        auto& controls = static_cast<ControlsDialog&>(d);
        ParkPointer(controls);
        steps(controls, controls.Button(IDC_PUSH));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

}  // namespace

TEST(ShadeButton, AttachingReadsTheKindFromTheStyleAndTakesOverTheDrawing) {
    struct Case {
        int id;
        CxShadeButton::Kind kind;
        bool pushLike, bordered;
        UINT format;
    };
    constexpr UINT kCentred = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
    const Case cases[] = {
        {IDC_PUSH, CxShadeButton::Kind::PushButton, true, true, kCentred},
        {IDC_DEFAULT, CxShadeButton::Kind::PushButton, true, true, kCentred},
        {IDC_CHECK, CxShadeButton::Kind::CheckBox, false, false, kCentred},
        {IDC_RADIO_A, CxShadeButton::Kind::RadioButton, false, false, kCentred},
        {IDC_PUSH_LIKE, CxShadeButton::Kind::CheckBox, true, true, kCentred},
        {IDC_LEFT, CxShadeButton::Kind::PushButton, true, true, DT_SINGLELINE | DT_VCENTER | DT_LEFT},
        {IDC_RIGHT, CxShadeButton::Kind::PushButton, true, true, DT_SINGLELINE | DT_VCENTER | DT_RIGHT},
    };
    ControlsDialog dialog([&](ScriptedDialog& d) {
        auto& controls = static_cast<ControlsDialog&>(d);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id);
            CxShadeButton& button = controls.Button(c.id);
            EXPECT_EQ(button.ButtonKind(), c.kind);
            EXPECT_EQ(button.PushLike(), c.pushLike);
            EXPECT_EQ(button.Bordered(), c.bordered);
            EXPECT_EQ(button.TextFormat(), c.format);
            EXPECT_EQ(GetWindowLongA(button.GetSafeHwnd(), GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
            RECT window{};
            GetWindowRect(button.GetSafeHwnd(), &window);
            EXPECT_EQ(button.Faces().normal.Width(), window.right - window.left);
            EXPECT_EQ(button.Faces().normal.Height(), window.bottom - window.top);
        }
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST(ShadeButton, TheFaceFollowsHoverPressAndDisable) {
    WithPushButton([](ControlsDialog& controls, CxShadeButton& button) {
        HWND hwnd = button.GetSafeHwnd();
        const ShadeFaces& faces = button.Faces();
        const auto [kFaceX, kFaceY] = FacePoint(button);
        PumpMessagesUntil(kInputTimeoutMs, [&] { return !button.Hovering(); });
        {
            const WindowPixels shown(hwnd);
            EXPECT_EQ(shown.At(kFaceX, kFaceY), ControlsDialog::FaceColour(faces.normal, kFaceX, kFaceY));
            EXPECT_EQ(shown.At(0, 0), GetSysColor(COLOR_3DLIGHT));  // raised edge
        }

        ASSERT_TRUE(driver::MoveMouseOver(controls.GetSafeHwnd(), IDC_PUSH));
        ASSERT_TRUE(PumpMessagesUntil(kInputTimeoutMs, [&] { return button.Hovering(); }));
        EXPECT_EQ(WindowPixels(hwnd).At(kFaceX, kFaceY), ControlsDialog::FaceColour(faces.hot, kFaceX, kFaceY));

        ASSERT_TRUE(driver::PressLeftButton());
        ASSERT_TRUE(PumpMessagesUntil(kInputTimeoutMs, [&] { return Pushed(hwnd); }));
        EXPECT_FALSE(button.Hovering());  // pressing ends the hover
        {
            const WindowPixels shown(hwnd);  // the pressed face, one pixel right and down, sunken
            EXPECT_EQ(shown.At(kFaceX, kFaceY), ControlsDialog::FaceColour(faces.down, kFaceX - 1, kFaceY - 1));
            EXPECT_EQ(shown.At(0, 0), GetSysColor(COLOR_BTNSHADOW));
        }
        ASSERT_TRUE(driver::ReleaseLeftButton());
        EXPECT_TRUE(PumpMessagesUntil(kInputTimeoutMs, [&] { return controls.Clicks(IDC_PUSH) == 1; }));

        ParkPointer(controls);
        ASSERT_TRUE(PumpMessagesUntil(kInputTimeoutMs, [&] { return !button.Hovering(); }));
        EXPECT_EQ(WindowPixels(hwnd).At(kFaceX, kFaceY), ControlsDialog::FaceColour(faces.normal, kFaceX, kFaceY));

        EnableWindow(hwnd, FALSE);
        EXPECT_EQ(WindowPixels(hwnd).At(kFaceX, kFaceY), ControlsDialog::FaceColour(faces.disabled, kFaceX, kFaceY));
    });
}

TEST(ShadeButton, FocusLinesShowWhileTheButtonHasTheFocusAndIsEnabled) {
    WithPushButton([](ControlsDialog& controls, CxShadeButton& button) {
        HWND hwnd = button.GetSafeHwnd();
        const ShadeFaces& faces = button.Faces();
        const int inset = button.FocusInset();

        SetFocus(hwnd);
        {
            const WindowPixels shown(hwnd);
            for (int i : {0, 1, 2}) {
                EXPECT_EQ(shown.At(inset + 1 + i, inset), ControlsDialog::FaceColour(faces.focusHorizontal, i, 0));
                EXPECT_EQ(shown.At(inset, inset + 1 + i), ControlsDialog::FaceColour(faces.focusVertical, 0, i));
            }
        }
        SetFocus(GetDlgItem(controls.GetSafeHwnd(), IDC_PARKING));
        EXPECT_EQ(WindowPixels(hwnd).At(inset + 1, inset), ControlsDialog::FaceColour(faces.normal, inset + 1, inset));

        SetFocus(hwnd);
        EnableWindow(hwnd, FALSE);
        EXPECT_EQ(WindowPixels(hwnd).At(inset + 1, inset), ControlsDialog::FaceColour(faces.disabled, inset + 1, inset));
    });
}

TEST(ShadeButton, ClicksComeFromReleasesOverTheButtonDoubleClicksAndClickMessages) {
    WithPushButton([](ControlsDialog& controls, CxShadeButton& button) {
        HWND hwnd = button.GetSafeHwnd();
        // A click sent as a message clicks wherever the pointer is.
        SendMessageA(hwnd, BM_CLICK, 0, 0);
        EXPECT_EQ(controls.Clicks(IDC_PUSH), 1);

        // Pressed, then dragged off: the button pops up and the release clicks nothing.
        ASSERT_TRUE(driver::MoveMouseOver(controls.GetSafeHwnd(), IDC_PUSH));
        ASSERT_TRUE(driver::PressLeftButton());
        ASSERT_TRUE(PumpMessagesUntil(kInputTimeoutMs, [&] { return Pushed(hwnd); }));
        ParkPointer(controls);
        EXPECT_TRUE(PumpMessagesUntil(kInputTimeoutMs, [&] { return !Pushed(hwnd); }));
        ASSERT_TRUE(driver::ReleaseLeftButton());
        testing_support::PumpMessagesFor(200);
        EXPECT_EQ(controls.Clicks(IDC_PUSH), 1);

        // Two quick clicks are two clicks, not one and a double click.
        ASSERT_TRUE(driver::MoveMouseOver(controls.GetSafeHwnd(), IDC_PUSH));
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(driver::PressLeftButton());
            ASSERT_TRUE(driver::ReleaseLeftButton());
        }
        EXPECT_TRUE(PumpMessagesUntil(kInputTimeoutMs, [&] { return controls.Clicks(IDC_PUSH) == 3; }));
        testing_support::PumpMessagesFor(200);
        EXPECT_EQ(controls.Clicks(IDC_PUSH), 3);
    });
}

TEST(ShadeButton, PushButtonsStayUncheckedWhileCheckBoxesAndRadioButtonsKeepTheirChoice) {
    ControlsDialog dialog([](ScriptedDialog& d) {
        auto& controls = static_cast<ControlsDialog&>(d);
        auto check = [&](int id) { return SendMessageA(controls.Button(id).GetSafeHwnd(), BM_GETCHECK, 0, 0); };
        auto click = [&](int id) { SendMessageA(controls.Button(id).GetSafeHwnd(), BM_CLICK, 0, 0); };
        ParkPointer(controls);

        SendMessageA(controls.Button(IDC_PUSH).GetSafeHwnd(), BM_SETCHECK, BST_CHECKED, 0);
        EXPECT_EQ(check(IDC_PUSH), BST_UNCHECKED);

        click(IDC_CHECK);
        EXPECT_EQ(check(IDC_CHECK), BST_CHECKED);
        click(IDC_CHECK);
        EXPECT_EQ(check(IDC_CHECK), BST_UNCHECKED);
        EXPECT_EQ(controls.Clicks(IDC_CHECK), 2);

        click(IDC_RADIO_A);
        EXPECT_EQ(check(IDC_RADIO_A), BST_CHECKED);
        click(IDC_RADIO_B);
        EXPECT_EQ(check(IDC_RADIO_B), BST_CHECKED);
        EXPECT_EQ(check(IDC_RADIO_A), BST_UNCHECKED);
        click(IDC_RADIO_B);
        EXPECT_EQ(check(IDC_RADIO_B), BST_CHECKED);

        // A checked push-like box shows its pressed face.
        click(IDC_PUSH_LIKE);
        const CxShadeButton& pushLike = controls.Button(IDC_PUSH_LIKE);
        const auto [kFaceX, kFaceY] = FacePoint(pushLike);
        EXPECT_EQ(WindowPixels(pushLike.GetSafeHwnd()).At(kFaceX, kFaceY),
                  ControlsDialog::FaceColour(pushLike.Faces().down, kFaceX - 1, kFaceY - 1));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}
