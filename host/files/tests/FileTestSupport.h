#pragma once
// What the tests of file formats share: a table case that must fail with an error at a line, and a temporary
// folder that goes away with the test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace host::files::testing {

// A text that must fail to read: at which line, with which words.
struct ErrorCase {
    const char* name;
    std::string text;
    long line;
    const char* message;
};

// `call` must throw an `Error` whose line() is `line` and whose text holds `message`.
template <typename Error, typename Call>
void expectErrorAt(Call call, long line, const std::string& message)
{
    try {
        call();
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(static_cast<long>(e.line()), line) << e.what();
        EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
}

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvex-files-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            ADD_FAILURE() << "cannot make a temporary folder";
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

} // namespace host::files::testing
