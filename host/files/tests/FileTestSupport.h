#pragma once
// What the tests of file formats share: a table case that must fail with an error at a line, and a temporary
// folder that goes away with the test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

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

// `copies` damaged copies of a text, each with one to three of its lines dropped, doubled or replaced by one of
// `replacements`; the generator is seeded, so every run sees the same copies.
template <typename Visit>
void forEachDamagedCopy(const std::string& text, unsigned seed, int copies,
                        const std::vector<std::string>& replacements, Visit visit)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::mt19937 rng(seed);
    for (int copy = 0; copy < copies; ++copy) {
        std::vector<std::string> damaged = lines;
        for (int edits = 1 + static_cast<int>(rng() % 3); edits > 0 && !damaged.empty(); --edits) {
            const std::size_t i = rng() % damaged.size();
            switch (rng() % 3) {
            case 0:
                damaged.erase(damaged.begin() + static_cast<long>(i));
                break;
            case 1:
                damaged.insert(damaged.begin() + static_cast<long>(i), damaged[i]);
                break;
            default:
                damaged[i] = replacements[rng() % replacements.size()];
                break;
            }
        }
        std::string joined;
        for (const std::string& line : damaged)
            joined += line + "\n";
        visit(joined);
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
