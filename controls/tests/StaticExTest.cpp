#include "ControlsDialog.h"
#include "ControlsTestResources.h"
#include "framework/testing/WindowPixels.h"

#include <gtest/gtest.h>

using testing_support::ControlsDialog;
using testing_support::PumpMessagesFor;
using testing_support::ScriptedDialog;
using testing_support::WindowPixels;

namespace {

// What the label shows once every pending paint is done.
WindowPixels Shown(HWND label) {
    PumpMessagesFor(100);
    RedrawWindow(GetParent(label), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return WindowPixels(label);
}

bool IsTextPixel(COLORREF colour) { return colour == RGB(0, 0, 0); }

}  // namespace

TEST(StaticEx, TheShadowIsALightCopyOfTheTextThreePixelsRightAndDown) {
    ControlsDialog dialog([](ScriptedDialog& d) {
        auto& controls = static_cast<ControlsDialog&>(d);
        CStaticEx& label = controls.Label();
        HWND hwnd = label.GetSafeHwnd();
        const WindowPixels plain = Shown(hwnd);
        const COLORREF background = plain.At(plain.Width() - 1, plain.Height() - 1);

        EXPECT_FALSE(label.SetShadow(true));
        const WindowPixels shadowed = Shown(hwnd);
        int shadowPixels = 0, textPixels = 0;
        for (int y = 0; y + 3 < plain.Height(); ++y) {
            for (int x = 0; x + 3 < plain.Width(); ++x) {
                if (!IsTextPixel(plain.At(x, y))) continue;
                ++textPixels;
                EXPECT_TRUE(IsTextPixel(shadowed.At(x, y))) << x << "," << y;  // the text stays on top
                if (plain.At(x + 3, y + 3) == background) {
                    EXPECT_EQ(shadowed.At(x + 3, y + 3), RGB(208, 208, 208)) << x << "," << y;
                    ++shadowPixels;
                }
            }
        }
        EXPECT_GT(textPixels, 20);
        EXPECT_GT(shadowPixels, 10);

        // Switched off again, the shadow leaves nothing behind.
        EXPECT_TRUE(label.SetShadow(false));
        const WindowPixels cleared = Shown(hwnd);
        for (int y = 0; y < plain.Height(); ++y)
            for (int x = 0; x < plain.Width(); ++x) ASSERT_EQ(cleared.At(x, y), plain.At(x, y)) << x << "," << y;
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST(StaticEx, NewTextReplacesTheOldWithoutTraces) {
    ControlsDialog dialog([](ScriptedDialog& d) {
        auto& controls = static_cast<ControlsDialog&>(d);
        CStaticEx& label = controls.Label();
        HWND hwnd = label.GetSafeHwnd();
        label.SetShadow(true);
        const std::string original = "欢迎使用 Orvex V8.5 土方计算地形分析软件";
        const WindowPixels before = Shown(hwnd);
        SetWindowTextA(hwnd, "短");
        const WindowPixels shortText = Shown(hwnd);
        const COLORREF background = before.At(before.Width() - 1, before.Height() - 1);
        // The right half held text before; with the short text it is background only.
        for (int y = 0; y < shortText.Height(); ++y)
            for (int x = shortText.Width() / 2; x < shortText.Width(); ++x)
                ASSERT_EQ(shortText.At(x, y), background) << x << "," << y;
        SetWindowTextA(hwnd, original.c_str());
        const WindowPixels after = Shown(hwnd);
        for (int y = 0; y < before.Height(); ++y)
            for (int x = 0; x < before.Width(); ++x) ASSERT_EQ(after.At(x, y), before.At(x, y)) << x << "," << y;
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}
