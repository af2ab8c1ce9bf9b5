#include "host/application/Application.h"
#include "host/application/registry/FileRegistryStore.h"
#include "terrain/services/RegistryFolders.h"
#include "terrain/services/RegistryTexts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace terrain {
namespace {

const std::string kProduct = "SOFTWARE\\Velmark\\enggOrvex\\V8";

// Every test on a registry store of its own, in a folder of its own.
class RegistryServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = (std::filesystem::temp_directory_path() /
                  ("terrain-registry-" + std::to_string(getpid()) + "-" + test->name()))
                     .string();
        std::filesystem::remove_all(folder);
        host::application().setRegistry(std::make_unique<host::registry::FileRegistryStore>(folder));
    }
    void TearDown() override
    {
        host::application().setRegistry(nullptr);
        std::filesystem::remove_all(folder);
    }
    std::string folder;
};

TEST_F(RegistryServices, TextsUnderBothRoots)
{
    ASSERT_EQ(writeMachineText(kProduct, "installPath", "C:\\Velmark\\Orvex\\"), 1);
    ASSERT_EQ(writeUserText(kProduct, "installPath", "D:\\\xE5\x9C\xB0\xE5\xBD\xA2"), 1);
    std::string text = "stale";
    ASSERT_EQ(readMachineText(kProduct, "INSTALLPATH", text), 1); // names ignore case
    EXPECT_EQ(text, "C:\\Velmark\\Orvex\\");
    ASSERT_EQ(readUserText(kProduct, "installPath", text), 1);
    EXPECT_EQ(text, "D:\\\xE5\x9C\xB0\xE5\xBD\xA2");
    ASSERT_EQ(writeMachineText(kProduct, "", "default value"), 1);
    ASSERT_EQ(readMachineText(kProduct, "", text), 1);
    EXPECT_EQ(text, "default value");

    // Each read hands its own copy: a second read from the same root does not change the first one's text.
    std::string first, second;
    ASSERT_EQ(writeMachineText(kProduct, "Ver", "8.00"), 1);
    ASSERT_EQ(readMachineText(kProduct, "installPath", first), 1);
    ASSERT_EQ(readMachineText(kProduct, "Ver", second), 1);
    EXPECT_EQ(first, "C:\\Velmark\\Orvex\\");
    EXPECT_EQ(second, "8.00");

    const struct {
        const char* what;
        int result;
    } failed[] = {
        {"missing key", readMachineText("SOFTWARE\\Nothing", "x", text)},
        {"missing value", readMachineText(kProduct, "nothing", text)},
        {"other root", readUserText(kProduct, "Ver", text)},
        {"malformed path", readMachineText("\\bad\\\\path", "x", text)},
        {"malformed path written", writeUserText("bad\\", "x", "y")},
    };
    for (const auto& c : failed)
        EXPECT_EQ(c.result, 0) << c.what;
    EXPECT_EQ(text, "");
}

// The module's buffers: 4095 characters read or written, counted as the registry counts them (UTF-16).
TEST_F(RegistryServices, LongTextsAtTheBuffersEdge)
{
    const std::string longest(4095, 'x');
    std::string text;
    ASSERT_EQ(writeMachineText(kProduct, "long", longest), 1);
    ASSERT_EQ(readMachineText(kProduct, "long", text), 1);
    EXPECT_EQ(text, longest);
    EXPECT_EQ(writeMachineText(kProduct, "long", longest + "y"), 0);
    ASSERT_EQ(readMachineText(kProduct, "long", text), 1);
    EXPECT_EQ(text, longest); // nothing was written
    std::string chinese;
    for (int i = 0; i < 4095; ++i)
        chinese += "\xE5\x9C\xB0"; // three bytes, one character
    EXPECT_EQ(writeMachineText(kProduct, "wide", chinese), 1);
    EXPECT_EQ(writeMachineText(std::string(4096, 'k'), "x", "y"), 0);
    EXPECT_EQ(writeMachineText(kProduct, std::string(4096, 'n'), "y"), 0);

    // A value another program wrote beyond the read buffer is not read.
    {
        host::registry::FileRegistryStore store(folder);
        std::unique_ptr<host::registry::RegistryKey> key;
        ASSERT_EQ(store.createKey(host::registry::RegistryRoot::LocalMachine, kProduct, key),
                  host::registry::RegistryStatus::Ok);
        ASSERT_EQ(key->writeText("huge", std::string(5000, 'h')), host::registry::RegistryStatus::Ok);
    }
    text = "stale";
    EXPECT_EQ(readMachineText(kProduct, "huge", text), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(detail::registryLength("\xF0\x9F\x98\x80"), 2u); // beyond the basic plane: two UTF-16 units
}

TEST_F(RegistryServices, FolderLookupsGoThroughTheirNameKey)
{
    std::string folder;
    EXPECT_EQ(registryFolder(0, folder), 0); // nothing installed
    EXPECT_EQ(folder, "");

    // The default name (V8) leads to the product key; the folder gains its backslash.
    ASSERT_EQ(writeMachineText(kProduct, "installPath", "C:\\Velmark\\Orvex"), 1);
    ASSERT_EQ(registryFolder(0, folder), 1);
    EXPECT_EQ(folder, "C:\\Velmark\\Orvex\\");
    ASSERT_EQ(writeMachineText(kProduct, "dataPath", "C:\\Data\\"), 1);
    ASSERT_EQ(registryFolder(1, folder), 1);
    EXPECT_EQ(folder, "C:\\Data\\"); // already ending with one: unchanged

    // The machine's name before the default; the user's before the machine's.
    ASSERT_EQ(writeMachineText("SOFTWARE\\Velmark\\enggOrvex\\V9", "installPath", "E:\\V9"), 1);
    ASSERT_EQ(writeUserText("SOFTWARE\\Velmark\\enggOrvex\\V10", "installPath", "F:\\V10-user"), 1);
    ASSERT_EQ(writeMachineText("SOFTWARE\\Velmark\\enggOrvex\\V10", "installPath", "F:\\V10"), 1);
    ASSERT_EQ(writeMachineText("SOFTWARE\\Velmark\\enggOrvex", "CurVer", "V9"), 1);
    ASSERT_EQ(registryFolder(0, folder), 1);
    EXPECT_EQ(folder, "E:\\V9\\");
    ASSERT_EQ(writeUserText("SOFTWARE\\Velmark\\enggOrvex", "CurVer", "V10"), 1);
    ASSERT_EQ(registryFolder(0, folder), 1);
    EXPECT_EQ(folder, "F:\\V10\\"); // the folder itself is always the machine's

    // The host's releases: R18's default product key; R15 has no default, so without "CurVer" nothing.
    ASSERT_EQ(writeMachineText("SOFTWARE\\Autodesk\\AutoCAD\\R18.2\\ACAD-A001:804", "AcadLocation",
                               "C:\\Program Files\\AutoCAD 2012"),
              1);
    ASSERT_EQ(registryFolder(6, folder), 1);
    EXPECT_EQ(folder, "C:\\Program Files\\AutoCAD 2012\\");
    ASSERT_EQ(writeMachineText("SOFTWARE\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:409", "AcadLocation", "C:\\ACAD2002"), 1);
    EXPECT_EQ(registryFolder(7, folder), 0);
    ASSERT_EQ(writeUserText("SOFTWARE\\Autodesk\\AutoCAD\\R15.0", "CurVer", "ACAD-1:409"), 1);
    EXPECT_EQ(registryFolder(7, folder), 0); // R15 looks at the machine's name only
    ASSERT_EQ(writeMachineText("SOFTWARE\\Autodesk\\AutoCAD\\R15.0", "CurVer", "ACAD-1:409"), 1);
    ASSERT_EQ(registryFolder(7, folder), 1);
    EXPECT_EQ(folder, "C:\\ACAD2002\\");

    for (int unknown : {-1, 8, 1000}) {
        folder = "stale";
        EXPECT_EQ(registryFolder(unknown, folder), 0);
        EXPECT_EQ(folder, "");
    }
}

TEST_F(RegistryServices, PreferredFolderNeedsTheProductsName)
{
    std::string folder = "stale";
    EXPECT_EQ(preferredFolder(folder), 0);
    EXPECT_EQ(folder, "");
    const std::string wow = "SOFTWARE\\Wow6432Node\\Velmark\\enggOrvex\\V8";
    ASSERT_EQ(writeMachineText(wow, "installPath", "C:\\Program Files (x86)\\Velmark\\Orvex"), 1);
    ASSERT_EQ(writeMachineText(kProduct, "installPath", "C:\\Elsewhere"), 1);
    ASSERT_EQ(preferredFolder(folder), 1);
    EXPECT_EQ(folder, "C:\\Program Files (x86)\\Velmark\\Orvex\\"); // the first one does not name the product
    ASSERT_EQ(writeMachineText(kProduct, "installPath", "C:\\Velmark\\orvex"), 1);
    ASSERT_EQ(preferredFolder(folder), 1);
    EXPECT_EQ(folder, "C:\\Velmark\\orvex\\"); // any letter case, and handed back as stored
    ASSERT_EQ(writeMachineText(kProduct, "installPath", "C:\\" + std::string(300, 'd') + "\\Orvex"), 1);
    ASSERT_EQ(preferredFolder(folder), 1);
    EXPECT_EQ(folder, "C:\\Program Files (x86)\\Velmark\\Orvex\\"); // longer than a path: not taken
}

} // namespace
} // namespace terrain
