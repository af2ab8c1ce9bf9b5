#include "SetupSession.h"
#include "TestSupport.h"
#include "WizardEndToEnd.h"
#include "framework/Strings.h"
#include "setup/steps/SetupConstants.h"
#include "setup/tests/JpegFile.h"
#include "setup/tests/RegistryTestKeys.h"
#include "setup/wizard/SlideShow.h"
#include "setup/wizard/WizardTexts.h"
#include "setup/wizard/resource.h"
#include "tools/driver/Driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using namespace testing_support;

constexpr DWORD kStep = SetupSession::kStepTimeoutMs;
// The shell's folder-browse dialog keeps its status text in this control.
constexpr int kBrowseStatusId = 0x3743;

struct ExpectedControl {
    int id;
    std::string text;
    enum Kind { Shaded, Plain, Other } kind;
};

void ExpectControls(HWND page, const std::vector<ExpectedControl>& controls) {
    for (const ExpectedControl& c : controls) {
        SCOPED_TRACE(c.id);
        HWND control = GetDlgItem(page, c.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(driver::ControlText(page, c.id), c.text);
        const LONG type = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
        if (c.kind == ExpectedControl::Shaded) {
            EXPECT_EQ(type, BS_OWNERDRAW);
        } else if (c.kind == ExpectedControl::Plain) {
            EXPECT_EQ(type, BS_PUSHBUTTON);
        }
    }
}

const ExpectedControl kTitleLabel{IDC_TITLE, "欢迎使用 Orvex V8.5 土方计算地形分析软件", ExpectedControl::Other};
const ExpectedControl kBack{IDC_BACK, "上一步", ExpectedControl::Shaded};
const ExpectedControl kNext{IDC_NEXT, "下一步", ExpectedControl::Shaded};
const ExpectedControl kCancel{IDCANCEL, "取消", ExpectedControl::Shaded};

// The screen's colour at a point, as the X server shows it.
COLORREF ScreenPixel(int x, int y) {
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return colour;
}

bool Near(COLORREF a, COLORREF b) {
    constexpr int kTolerance = 24;  // JPEG, then halftone stretching
    return std::abs(GetRValue(a) - GetRValue(b)) <= kTolerance && std::abs(GetGValue(a) - GetGValue(b)) <= kTolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= kTolerance;
}

}  // namespace

TEST_F(WizardEndToEnd, EveryPageShowsItsControlsAndTexts) {
    TempFolder medium, where;
    MakeSmallMedium(medium);
    MakeFolders(medium / "Support\\Blocks");  // the install page stays up for a moment
    for (int i = 0; i < kManyFiles; ++i) WriteFileBytes(medium / ("Support\\Blocks\\" + std::to_string(i)), "b");
    ConfigurationCleanup cleanup;
    SetupSession session(medium.Path());

    HWND intro = session.WaitFor(kTitle, IDC_INTRO_HINT);
    ASSERT_NE(intro, nullptr);
    ExpectControls(intro, {kTitleLabel,
                           {IDC_INTRO_HINT, "单击 “下一步” 按钮继续安装 , \n单击 “取  消” 按钮退出安装程序。",
                            ExpectedControl::Other},
                           kNext, kCancel});
    ASSERT_TRUE(driver::Click(intro, IDC_NEXT, kStep));

    HWND agreement = session.WaitFor(kTitle, IDC_DISAGREE);
    ASSERT_NE(agreement, nullptr);
    ExpectControls(agreement, {kTitleLabel, {IDC_DISAGREE, "不同意", ExpectedControl::Other},
                               {IDC_AGREE, "同意", ExpectedControl::Other}, kBack, kNext, kCancel});
    EXPECT_EQ(driver::ControlText(agreement, IDC_LICENCE), setup::kLicenceText);
    // The licence is shown from its first line, though its box has the focus.
    EXPECT_TRUE(driver::PollUntil(kStep, [&] {
        return SendMessageA(GetDlgItem(agreement, IDC_LICENCE), EM_GETFIRSTVISIBLELINE, 0, 0) == 0;
    }));
    ASSERT_TRUE(driver::Click(agreement, IDC_AGREE, kStep));
    ASSERT_TRUE(driver::Click(agreement, IDC_NEXT, kStep));

    HWND folder = session.WaitFor(kTitle, IDC_TARGET_FOLDER);
    ASSERT_NE(folder, nullptr);
    ExpectControls(folder, {kTitleLabel, {IDC_TARGET_FOLDER, setup::kDefaultTargetFolder, ExpectedControl::Other},
                            {IDC_BROWSE, "...", ExpectedControl::Plain}, kBack, kNext, kCancel});
    ASSERT_TRUE(driver::SetControlText(folder, IDC_TARGET_FOLDER, where / "Orvex"));
    ASSERT_TRUE(driver::Click(folder, IDC_NEXT, kStep));

    HWND install = session.WaitFor(kTitle, IDC_PROGRESS);
    ASSERT_NE(install, nullptr);
    ExpectControls(install, {kTitleLabel, {IDC_COPY_GROUP, "复制文件", ExpectedControl::Other},
                             {IDC_CONFIGURING, "正在配置系统, 请稍候...", ExpectedControl::Other}, kBack, kNext,
                             kCancel});
    EXPECT_FALSE(driver::IsControlEnabled(install, IDC_BACK));
    EXPECT_FALSE(driver::IsControlEnabled(install, IDC_NEXT));

    HWND finish = session.WaitFor(kTitle, IDC_README);
    ASSERT_NE(finish, nullptr);
    ExpectControls(finish, {kTitleLabel, {IDC_README, "阅读 readme.txt 文件。", ExpectedControl::Other},
                            {IDC_NEXT, "完成", ExpectedControl::Shaded}});
    EXPECT_TRUE(driver::IsControlChecked(finish, IDC_README));
    ASSERT_TRUE(driver::Click(finish, IDC_README, kStep));
    ASSERT_TRUE(driver::Click(finish, IDC_NEXT, kStep));
    EXPECT_TRUE(session.WaitForExit());
}

TEST_F(WizardEndToEnd, TheBrowseDialogOpensOnTheTypedFolderAndAppendsTheProductFolder) {
    TempFolder medium;
    MakeSmallMedium(medium);
    // Right under a drive's root: Wine's browse dialog preselects no deeper folder.
    const std::string tools = "C:\\OrvexBrowseTools";
    MakeFolders(tools);
    struct Removed {
        std::string path;
        ~Removed() { RemoveTree(path); }
    } removed{tools};
    struct Case {
        std::string typed;
        int button;
        std::string result;
    };
    const Case cases[] = {
        {"C:\\", IDOK, "C:\\Velmark\\Orvex"},
        {tools, IDOK, tools + "\\Velmark\\Orvex"},
        {tools + "\\", IDOK, tools + "\\Velmark\\Orvex"},
        {tools, IDCANCEL, tools},
    };
    SetupSession session(medium.Path());
    ASSERT_TRUE(session.Click(kTitle, IDC_INTRO_HINT, IDC_NEXT));
    ASSERT_TRUE(session.Click(kTitle, IDC_DISAGREE, IDC_AGREE));
    ASSERT_TRUE(session.Click(kTitle, IDC_DISAGREE, IDC_NEXT));
    HWND folder = session.WaitFor(kTitle, IDC_TARGET_FOLDER);
    ASSERT_NE(folder, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + (c.button == IDOK ? " OK" : " Cancel"));
        ASSERT_TRUE(driver::SetControlText(folder, IDC_TARGET_FOLDER, c.typed));
        ASSERT_TRUE(driver::Click(folder, IDC_BROWSE, kStep));
        HWND browser = driver::WaitForOwnedWindow(folder, kBrowseStatusId, kStep);
        ASSERT_NE(browser, nullptr);
        // The status shows the typed folder; the tree has it selected.
        EXPECT_TRUE(driver::PollUntil(kStep, [&] { return driver::ControlText(browser, kBrowseStatusId) == c.typed; }))
            << driver::ControlText(browser, kBrowseStatusId);
        ASSERT_TRUE(driver::Click(browser, c.button, kStep));
        ASSERT_TRUE(driver::WaitUntilGone(browser, kStep));
        EXPECT_TRUE(driver::PollUntil(kStep, [&] { return driver::ControlText(folder, IDC_TARGET_FOLDER) == c.result; }))
            << driver::ControlText(folder, IDC_TARGET_FOLDER);
    }
    QuitFrom(session, IDC_TARGET_FOLDER);
}

TEST_F(WizardEndToEnd, TheReadMeOpensOnlyWhenAskedAndPresent) {
    struct Case {
        bool asked, present, opened;
    };
    for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        SCOPED_TRACE(testing::Message() << "asked " << c.asked << ", present " << c.present);
        DeleteRegistryTree(HKEY_LOCAL_MACHINE, setup::kProductKey);  // no reinstall question
        ConfigurationCleanup cleanup;
        TempFolder medium, where;
        MakeSmallMedium(medium);
        if (!c.present) {
            ASSERT_TRUE(DeleteFileA((medium / "readme.txt").c_str()));
        }
        SetupSession session(medium.Path());
        GoToInstall(session, where / "Orvex");
        HWND finish = session.WaitFor(kTitle, IDC_README);
        ASSERT_NE(finish, nullptr);
        if (!c.asked) {
            ASSERT_TRUE(driver::Click(finish, IDC_README, kStep));
        }
        EXPECT_TRUE(driver::PollUntil(kStep, [&] { return driver::IsControlChecked(finish, IDC_README) == c.asked; }));
        ASSERT_TRUE(driver::Click(finish, IDC_NEXT, kStep));
        ASSERT_TRUE(session.WaitForExit());

        // The read-me's program was started by Setup before it ended.
        bool opened = false;
        for (const std::string& program : session.StartedPrograms()) opened = opened || EqualsNoCase(program, "notepad.exe");
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(session.StartedPrograms().empty(), !c.opened);
        session.EndStartedPrograms();
    }
}

TEST_F(WizardEndToEnd, TheSlideShowTurnsOnEachTickAndStartsAgainAfterTheLast) {
    constexpr COLORREF kRed = RGB(220, 20, 30), kBlue = RGB(20, 40, 210);
    TempFolder medium;
    MakeSmallMedium(medium);
    ASSERT_TRUE(WriteSolidJpeg(medium / "安装界面\\1.jpg", 40, 30, kRed));
    ASSERT_TRUE(WriteSolidJpeg(medium / "安装界面\\2.jpg", 40, 30, kBlue));
    SetupSession session(medium.Path());
    HWND intro = session.WaitFor(kTitle, IDC_INTRO_HINT);
    ASSERT_NE(intro, nullptr);
    HWND main = GetWindow(intro, GW_OWNER);
    ASSERT_NE(main, nullptr);
    // A point of the full-screen main window that no page covers.
    auto shown = [] { return ScreenPixel(100, 100); };
    auto showsOneOfThem = [&] { return Near(shown(), kRed) || Near(shown(), kBlue); };
    ASSERT_TRUE(driver::PollUntil(kStep, showsOneOfThem)) << std::hex << shown();
    const COLORREF first = Near(shown(), kRed) ? kRed : kBlue;
    const COLORREF second = first == kRed ? kBlue : kRed;

    // The timer's ticks, given at once instead of every five seconds.
    ASSERT_TRUE(PostMessageA(main, WM_TIMER, setup::kSlideTimerId, 0));
    EXPECT_TRUE(driver::PollUntil(kStep, [&] { return Near(shown(), second); })) << std::hex << shown();
    ASSERT_TRUE(PostMessageA(main, WM_TIMER, setup::kSlideTimerId, 0));
    EXPECT_TRUE(driver::PollUntil(kStep, [&] { return Near(shown(), first); })) << std::hex << shown();
    QuitFrom(session, IDC_INTRO_HINT);
}

TEST_F(WizardEndToEnd, WithoutPicturesTheBackgroundIsPlain) {
    TempFolder medium;
    MakeSmallMedium(medium);
    RemoveTree(medium / "安装界面");
    SetupSession session(medium.Path());
    ASSERT_NE(session.WaitFor(kTitle, IDC_INTRO_HINT), nullptr);
    EXPECT_TRUE(driver::PollUntil(kStep, [] { return ScreenPixel(100, 100) == setup::kBackgroundColour; }))
        << std::hex << ScreenPixel(100, 100);
    QuitFrom(session, IDC_INTRO_HINT);
}
