#include "framework/Dialog.h"
#include "framework/SubclassedControl.h"
#include "framework/testing/ScriptedDialog.h"
#include "FrameworkTestResources.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

using testing_support::ScriptedDialog;

namespace {

// An owner-drawn control that draws itself and sees its clicks before the dialog does.
class SelfDrawnControl : public CSubclassedControl {
public:
    int draws = 0;
    bool consumeClicks = false;
    std::string* order = nullptr;

    bool OnReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
        if (message == WM_DRAWITEM) {
            ++draws;
            result = TRUE;
            return true;
        }
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
            *order += "control ";
            return consumeClicks;
        }
        return false;
    }
};

}  // namespace

TEST(DialogRouting, CommandsAndNotificationsGoByControlAndCode) {
    int pressed = 0, changed = 0, textClicked = 0;
    ScriptedDialog dialog(IDD_ROUTING, [&](ScriptedDialog& d) {
        SendMessageA(d.Item(IDC_PRESS), BM_CLICK, 0, 0);
        EXPECT_EQ(pressed, 1);
        SetDlgItemTextA(d.GetSafeHwnd(), IDC_TEXT, "typed");
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(textClicked, 0);  // EN_CHANGE is not a click

        NMHDR header{d.Item(IDC_TEXT), IDC_TEXT, static_cast<UINT>(NM_CLICK)};
        EXPECT_EQ(SendMessageA(d.GetSafeHwnd(), WM_NOTIFY, IDC_TEXT, reinterpret_cast<LPARAM>(&header)), 0x5A5A);
        header.code = static_cast<UINT>(NM_DBLCLK);  // nobody asked for this one
        EXPECT_EQ(SendMessageA(d.GetSafeHwnd(), WM_NOTIFY, IDC_TEXT, reinterpret_cast<LPARAM>(&header)), 0);
    });
    dialog.OnCommandId(IDC_PRESS, [&] { ++pressed; });
    dialog.OnCommand(IDC_TEXT, EN_CHANGE, [&] { ++changed; });
    dialog.OnCommandId(IDC_TEXT, [&] { ++textClicked; });
    dialog.OnNotify(IDC_TEXT, static_cast<UINT>(NM_CLICK), [](NMHDR& header) -> LRESULT {
        return header.idFrom == IDC_TEXT ? 0x5A5A : 0;
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST(DialogRouting, EveryHandlersResultReachesTheSenderWhole) {
    // Colours, comparisons, list-box keys and the drag icon are answered by the procedure's own return
    // value; everything else through the stored message result. Either way the sender gets the answer.
    struct Case {
        UINT message;
        bool direct;
    };
    const Case cases[] = {
        {WM_CTLCOLORSTATIC, true}, {WM_CTLCOLOREDIT, true}, {WM_CTLCOLORBTN, true},  {WM_CTLCOLORDLG, true},
        {WM_COMPAREITEM, true},    {WM_VKEYTOITEM, true},   {WM_CHARTOITEM, true},   {WM_QUERYDRAGICON, true},
        {WM_APP + 5, false},       {WM_HELP, false},
    };
    ScriptedDialog dialog(IDD_ROUTING, [&](ScriptedDialog& d) {
        COMPAREITEMSTRUCT compare{};
        HELPINFO help{};
        help.cbSize = sizeof help;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.message);
            EXPECT_EQ(DialogReturnsResultDirectly(c.message), c.direct);
            LPARAM lParam = reinterpret_cast<LPARAM>(d.Item(IDC_LABEL));
            if (c.message == WM_COMPAREITEM) lParam = reinterpret_cast<LPARAM>(&compare);
            if (c.message == WM_HELP) lParam = reinterpret_cast<LPARAM>(&help);
            EXPECT_EQ(SendMessageA(d.GetSafeHwnd(), c.message, 0, lParam), static_cast<LRESULT>(0x1200 + c.message));
        }
    });
    for (const Case& c : cases)
        dialog.OnMessage(c.message, [&c](WPARAM, LPARAM) -> LRESULT { return 0x1200 + c.message; });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST(DialogRouting, NotificationsAboutASubclassedControlReachItFirst) {
    std::string order;
    int dialogDraws = 0;
    SelfDrawnControl control;
    control.order = &order;
    ScriptedDialog dialog(IDD_ROUTING, [&](ScriptedDialog& d) {
        HWND button = d.Item(IDC_OWNER_DRAWN);
        const int before = control.draws;
        RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_GT(control.draws, before);
        EXPECT_EQ(dialogDraws, 0);

        SendMessageA(button, BM_CLICK, 0, 0);
        EXPECT_EQ(order, "control dialog ");  // seen by both, the control first
        control.consumeClicks = true;
        SendMessageA(button, BM_CLICK, 0, 0);
        EXPECT_EQ(order, "control dialog control ");
    });
    dialog.SetInitialisation(
        [&](ScriptedDialog& d) { ASSERT_TRUE(control.SubclassDlgItem(IDC_OWNER_DRAWN, d.GetSafeHwnd())); });
    dialog.OnMessage(WM_DRAWITEM, [&](WPARAM, LPARAM) -> LRESULT { return ++dialogDraws; });
    dialog.OnCommandId(IDC_OWNER_DRAWN, [&] { order += "dialog "; });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(control.GetSafeHwnd(), nullptr);  // let go with the dialog's windows
}
