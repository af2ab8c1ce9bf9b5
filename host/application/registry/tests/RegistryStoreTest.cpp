#include "host/application/registry/FileRegistryStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace host::registry {
namespace {

using S = RegistryStatus;
constexpr auto kMachine = RegistryRoot::LocalMachine;
constexpr auto kUser = RegistryRoot::CurrentUser;
const std::string kProductKey = "SOFTWARE\\Velmark\\enggOrvex\\V8";

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class RegistryStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder =
            (std::filesystem::temp_directory_path() / ("registry-" + std::to_string(getpid()) + "-" + test->name()))
                .string();
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Writes one text through a new key handle, as the module's write service does.
    S write(FileRegistryStore& store, RegistryRoot root, const std::string& path, const std::string& name,
            const std::string& text)
    {
        std::unique_ptr<RegistryKey> key;
        const S s = store.createKey(root, path, key);
        return s == S::Ok ? key->writeText(name, text) : s;
    }

    S read(FileRegistryStore& store, RegistryRoot root, const std::string& path, const std::string& name,
           std::string& text)
    {
        std::unique_ptr<RegistryKey> key;
        const S s = store.openKey(root, path, KeyAccess::Read, key);
        return s == S::Ok ? key->readText(name, text) : s;
    }

    std::string folder;
};

TEST_F(RegistryStoreTest, TextsComeBackUnderAnyCaseOfTheirNames)
{
    FileRegistryStore store(folder);
    ASSERT_EQ(write(store, kMachine, kProductKey, "installPath", "C:\\Velmark\\enggOrvex\\"), S::Ok);
    std::string text;
    EXPECT_EQ(read(store, kMachine, "software\\VELMARK\\EnggOrvex\\v8", "INSTALLPATH", text), S::Ok);
    EXPECT_EQ(text, "C:\\Velmark\\enggOrvex\\");
    EXPECT_EQ(write(store, kMachine, "SOFTWARE\\VELMARK\\ENGGORVEX\\V8", "INSTALLPATH", "D:\\"), S::Ok);
    EXPECT_EQ(read(store, kMachine, kProductKey, "installPath", text), S::Ok);
    EXPECT_EQ(text, "D:\\");
    const std::string file = fileText(store.fileOf(kMachine));
    EXPECT_NE(file.find("[SOFTWARE\\Velmark\\enggOrvex\\V8]\n\"installPath\"=\"D:\\\\\"\n"), std::string::npos)
        << "names keep the case they were made with:\n"
        << file;

    std::unique_ptr<RegistryKey> key;
    EXPECT_EQ(store.openKey(kMachine, "SOFTWARE\\Velmark", KeyAccess::Read, key), S::Ok) << "keys above exist";
    EXPECT_EQ(key->readText("installPath", text), S::NotFound);
    EXPECT_EQ(read(store, kUser, kProductKey, "installPath", text), S::NotFound) << "roots are apart";
    EXPECT_EQ(read(store, kMachine, kProductKey + "\\Missing", "x", text), S::NotFound);
    EXPECT_EQ(text, "D:\\") << "a failed read leaves the caller's text";
}

TEST_F(RegistryStoreTest, AnyUtf8TextSurvivesTheFile)
{
    FileRegistryStore store(folder);
    const std::string texts[] = {"",
                                 "quote \" and backslash \\ and \\\\",
                                 "two\nlines\r\n",
                                 "\xE5\x9C\x9F\xE6\x96\xB9",
                                 std::string(5000, 'x'),
                                 "[not a key]",
                                 "@=\"not a value\""};
    for (std::size_t i = 0; i < std::size(texts); ++i)
        ASSERT_EQ(write(store, kUser, "SOFTWARE\\Velmark\\\xE5\x9C\x9F\xE6\x96\xB9", "v" + std::to_string(i), texts[i]),
                  S::Ok);
    ASSERT_EQ(write(store, kUser, "SOFTWARE\\Velmark", "", "the default value"), S::Ok);
    FileRegistryStore again(folder);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        std::string text;
        EXPECT_EQ(read(again, kUser, "SOFTWARE\\Velmark\\\xE5\x9C\x9F\xE6\x96\xB9", "V" + std::to_string(i), text),
                  S::Ok);
        EXPECT_EQ(text, texts[i]);
    }
    std::string text;
    EXPECT_EQ(read(again, kUser, "SOFTWARE\\Velmark", "", text), S::Ok);
    EXPECT_EQ(text, "the default value");
}

TEST_F(RegistryStoreTest, StatusesOfTheRegistry)
{
    FileRegistryStore store(folder);
    std::unique_ptr<RegistryKey> key;
    for (const std::string& bad :
         {std::string(), std::string("\\SOFTWARE"), std::string("SOFTWARE\\"), std::string("SOFTWARE\\\\Velmark"),
          std::string("A\nB"), std::string(256, 'k'), std::string("\xC0\xAF")}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(store.createKey(kUser, bad, key), S::Invalid);
        EXPECT_EQ(store.openKey(kUser, bad, KeyAccess::Read, key), S::Invalid);
        EXPECT_EQ(key, nullptr);
    }
    ASSERT_EQ(store.createKey(kUser, "SOFTWARE\\Velmark", key), S::Ok);
    EXPECT_EQ(key->writeText("x", "\xB8\xDF"), S::Invalid) << "GBK bytes are not a UTF-8 text";
    EXPECT_EQ(key->writeText("\xB8\xDF", "x"), S::Invalid);
    ASSERT_EQ(store.openKey(kUser, "SOFTWARE\\Velmark", KeyAccess::Read, key), S::Ok);
    EXPECT_EQ(key->writeText("x", "y"), S::AccessDenied) << "opened for reading";
    EXPECT_EQ(store.openKey(kUser, "SOFTWARE\\Other", KeyAccess::Read, key), S::NotFound);

    // A folder that cannot be made (below a plain file): nothing can be written.
    writeFile(folder + "/plain", "");
    FileRegistryStore unwritable(folder + "/plain/orvex-cad");
    EXPECT_EQ(unwritable.createKey(kUser, "SOFTWARE", key), S::AccessDenied);
    EXPECT_EQ(key, nullptr);
}

TEST_F(RegistryStoreTest, CrashMidWriteLeavesThePreviousContents)
{
    FileRegistryStore store(folder);
    ASSERT_EQ(write(store, kMachine, kProductKey, "installPath", "C:\\Old\\"), S::Ok);
    const std::string file = store.fileOf(kMachine);
    const std::string before = fileText(file);
    const std::string leftovers[] = {
        // A crash after the temporary file was written whole but before the rename.
        before + "\"installPath\"=\"C:\\\\New\\\\\"\n",
        // A crash while writing it.
        before.substr(0, before.size() / 2),
    };
    for (const std::string& leftover : leftovers) {
        writeFile(file + ".tmp", leftover);
        std::string text;
        EXPECT_EQ(read(store, kMachine, kProductKey, "installPath", text), S::Ok);
        EXPECT_EQ(text, "C:\\Old\\");
        EXPECT_EQ(fileText(file), before);
    }
    EXPECT_EQ(write(store, kMachine, kProductKey, "installPath", "C:\\New\\"), S::Ok) << "the next write goes through";
    EXPECT_NE(access((file + ".tmp").c_str(), F_OK), 0) << "and leaves no temporary file";
    std::string text;
    EXPECT_EQ(read(store, kMachine, kProductKey, "installPath", text), S::Ok);
    EXPECT_EQ(text, "C:\\New\\");
}

TEST_F(RegistryStoreTest, UnreadableFileIsNeverOverwritten)
{
    FileRegistryStore store(folder);
    ASSERT_EQ(write(store, kUser, kProductKey, "a", "1"), S::Ok);
    const std::string file = store.fileOf(kUser);
    const std::string damaged[] = {
        fileText(file).substr(0, fileText(file).size() - 3), // "a"="1 : the value never closes
        "\"a\"=\"1\"\n",                                     // a value before any key
        "[SOFTWARE\\\\Velmark]\n",                           // an empty key name
        "[SOFTWARE]\n\"a\"=\"bad \\q escape\"\n",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        writeFile(file, text);
        std::string value;
        EXPECT_EQ(read(store, kUser, kProductKey, "a", value), S::Invalid);
        EXPECT_EQ(write(store, kUser, kProductKey, "b", "2"), S::Invalid);
        EXPECT_EQ(fileText(file), text) << "what someone may still repair is kept";
        EXPECT_EQ(write(store, kMachine, kProductKey, "b", "2"), S::Ok) << "the other root works on";
    }
}

TEST_F(RegistryStoreTest, StoresOnOneFolderSeeEachOthersChanges)
{
    FileRegistryStore first(folder);
    FileRegistryStore second(folder);
    std::unique_ptr<RegistryKey> key;
    ASSERT_EQ(first.createKey(kUser, kProductKey, key), S::Ok);
    ASSERT_EQ(write(second, kUser, kProductKey, "shared", "from second"), S::Ok);
    std::string text;
    EXPECT_EQ(key->readText("shared", text), S::Ok) << "an open key reads the store as it is now";
    EXPECT_EQ(text, "from second");
    ASSERT_EQ(key->writeText("own", "from first"), S::Ok);
    EXPECT_EQ(read(second, kUser, kProductKey, "shared", text), S::Ok) << "a write keeps the other's values";
    EXPECT_EQ(read(second, kUser, kProductKey, "own", text), S::Ok);
    EXPECT_EQ(text, "from first");
}

TEST(RegistryFolderTest, ConfigurationFolderOfTheUser)
{
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string savedValue = saved ? saved : "";
    setenv("XDG_CONFIG_HOME", "/srv/config", 1);
    EXPECT_EQ(defaultRegistryFolder(), "/srv/config/orvex-cad");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(defaultRegistryFolder(),
              std::string(std::getenv("HOME") ? std::getenv("HOME") : ".") + "/.config/orvex-cad");
    if (saved)
        setenv("XDG_CONFIG_HOME", savedValue.c_str(), 1);
}

} // namespace
} // namespace host::registry
