#include "framework/SubclassedControl.h"
#include "framework/Strings.h"
#include "framework/testing/ScriptedDialog.h"
#include "FrameworkTestResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing_support::ScriptedDialog;

namespace {

// Records the texts set on its window, then lets the control do its own work.
class TextRecorder : public CSubclassedControl {
public:
    std::vector<std::string> texts;
    int attached = 0;

protected:
    void OnAttached() override { ++attached; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SETTEXT) texts.emplace_back(reinterpret_cast<const char*>(lParam));
        return DefaultProc(message, wParam, lParam);
    }
};

WNDPROC g_previous = nullptr;
LRESULT CALLBACK ForwardingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(g_previous, window, message, wParam, lParam);
}

}  // namespace

TEST(SubclassedControl, TakesTheItemsMessagesAndLetsGoWhenTheWindowIsDestroyed) {
    TextRecorder recorder, second;
    ScriptedDialog dialog(IDD_ROUTING, [&](ScriptedDialog& d) {
        HWND label = d.Item(IDC_LABEL);
        EXPECT_EQ(CSubclassedControl::FromHandle(label), &recorder);
        SetDlgItemTextA(d.GetSafeHwnd(), IDC_LABEL, "新的");
        ASSERT_EQ(recorder.texts.size(), 1u);
        EXPECT_EQ(recorder.texts[0], "新的");
        EXPECT_EQ(WindowText(label), "新的");  // the label's own procedure still ran
    });
    dialog.SetInitialisation([&](ScriptedDialog& d) {
        EXPECT_FALSE(recorder.SubclassDlgItem(9999, d.GetSafeHwnd()));  // no such item
        ASSERT_TRUE(recorder.SubclassDlgItem(IDC_LABEL, d.GetSafeHwnd()));
        EXPECT_EQ(recorder.attached, 1);
        EXPECT_FALSE(second.SubclassDlgItem(IDC_LABEL, d.GetSafeHwnd()));   // the window is taken
        EXPECT_FALSE(recorder.SubclassDlgItem(IDC_PRESS, d.GetSafeHwnd()));  // the object is taken
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(recorder.GetSafeHwnd(), nullptr);
    EXPECT_EQ(second.GetSafeHwnd(), nullptr);
}

TEST(SubclassedControl, AnObjectThatEndsFirstHandsTheWindowBack) {
    ScriptedDialog dialog(IDD_ROUTING, [](ScriptedDialog& d) {
        HWND label = d.Item(IDC_LABEL);
        const LONG_PTR own = GetWindowLongPtrA(label, GWLP_WNDPROC);
        {
            TextRecorder recorder;
            ASSERT_TRUE(recorder.SubclassWindow(label));
            EXPECT_NE(GetWindowLongPtrA(label, GWLP_WNDPROC), own);
        }
        EXPECT_EQ(GetWindowLongPtrA(label, GWLP_WNDPROC), own);
        EXPECT_EQ(CSubclassedControl::FromHandle(label), nullptr);

        // Subclassed again, then by someone else on top: the object cannot take its procedure out of
        // the chain when it ends, but the chain keeps working without it.
        TextRecorder* again = new TextRecorder;
        ASSERT_TRUE(again->SubclassWindow(label));
        g_previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(label, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ForwardingProc)));
        delete again;
        SetWindowTextA(label, "still works");
        EXPECT_EQ(WindowText(label), "still works");
        EXPECT_EQ(CSubclassedControl::FromHandle(label), nullptr);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}
