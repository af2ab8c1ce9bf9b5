#include "uninstall/worker/SelfRemoval.h"

#include <gtest/gtest.h>

namespace {

TEST(SelfRemoval, TheBatchHoldsItsSixLinesEachEndingInCrLf) {
    EXPECT_EQ(RemovalBatchText("C:\\P\\Q\\Uninstall-64.exe"),
              ":Repeat\r\n"
              "del \"C:\\P\\Q\\Uninstall-64.exe\"\r\n"
              "del \"Filedelr.avi\"\r\n"
              "if exist \"C:\\P\\Q\\Uninstall-64.exe\" goto Repeat\r\n"
              "rmdir \"C:\\P\\Q\"\r\n"
              "del \"\\DelUS.bat\"\r\n");
}

TEST(SelfRemoval, TheFolderIsCutAtTheRealLastBackslashNeverInsideADoubleByteCharacter) {
    struct Case {
        std::string program;
        std::string folder;
    };
    // 乗 is 0x81 0x5C in code page 936: its second byte is the backslash's code.
    const Case cases[] = {
        {"C:\\P\\乗.exe", "C:\\P"},
        {"C:\\乗\\Uninstall-64.exe", "C:\\乗"},
        {"C:\\P\\Q乗", "C:\\P"},
        {"Uninstall-64.exe", "Uninstall-64.exe"},  // no backslash: the path whole
    };
    for (const Case& c : cases) {
        const std::string text = RemovalBatchText(c.program);
        EXPECT_NE(text.find("\r\nrmdir \"" + c.folder + "\"\r\n"), std::string::npos) << c.program << "\n" << text;
        EXPECT_NE(text.find("\r\ndel \"" + c.program + "\"\r\n"), std::string::npos) << c.program;
    }
}

}  // namespace
