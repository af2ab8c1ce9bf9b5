#include "UninstallTestSupport.h"

#include "setup/steps/SetupConstants.h"
#include "setup/tests/fixtures/ControlFixtures.h"
#include "tools/driver/Driver.h"

#include <gtest/gtest.h>

#include <vector>

namespace testing_support {

namespace {

// How long a Unix program may take to show its effect.
constexpr DWORD kUnixEffectLimitMs = 10000;

// Starts a Unix program by its path as Wine sees it. Wine does not wait for such a program (its handle
// is signalled at once), so callers poll for the effect.
void StartUnix(const std::string& commandLine) {
    std::vector<char> command(commandLine.begin(), commandLine.end());
    command.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return;
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
}

// The Unix path of a Windows path, through Wine's own export; empty outside Wine.
std::string UnixPath(const std::string& path) {
    using ToUnix = char*(CDECL*)(const WCHAR*);
    const auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix) return std::string();
    WCHAR wide[MAX_PATH] = {};
    if (!MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH)) return std::string();
    char* unix = toUnix(wide);
    if (!unix) return std::string();
    std::string result = unix;
    HeapFree(GetProcessHeap(), 0, unix);
    return result;
}

}  // namespace

bool RunWorkerWithin(CUninstallThread& worker, MessageRecorder& recorder, DWORD limitMs) {
    worker.SetMainWindow(recorder.Window());
    if (!worker.CreateThread()) return false;
    const DWORD start = GetTickCount();
    while (worker.IsRunning()) {
        if (GetTickCount() - start > limitMs) {
            worker.RequestStop();
            worker.WaitPumping();
            return false;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        recorder.Drain();  // also serves the worker's sent messages
    }
    recorder.Drain();
    return true;
}

void MakeProductMedium(const TempFolder& medium) {
    for (const char* folder : setup::kProductFolders) {
        MakeFolders(medium / (std::string(folder) + "\\sub\\深"));
        WriteFileBytes(medium / (std::string(folder) + "\\sub\\深\\" + folder + ".dat"), folder);
    }
    ASSERT_TRUE(CopyFileA(ControlFixturePath("GoodControl.ocx").c_str(), (medium / "Controls\\GoodControl.ocx").c_str(),
                          FALSE));
    WriteFileBytes(medium / "readme.txt", "read me");
}

UnixFolderLink::UnixFolderLink(const std::string& link, const std::string& target) : m_link(link) {
    const std::string unixLink = UnixPath(link), unixTarget = UnixPath(target);
    if (unixLink.empty() || unixTarget.empty()) return;
    StartUnix("Z:\\bin\\ln -s \"" + unixTarget + "\" \"" + unixLink + "\"");
    driver::PollUntil(kUnixEffectLimitMs, [this] { return Made(); });
}

UnixFolderLink::~UnixFolderLink() {
    const std::string unixLink = UnixPath(m_link);
    if (unixLink.empty()) return;
    StartUnix("Z:\\bin\\rm -f \"" + unixLink + "\"");
    driver::PollUntil(kUnixEffectLimitMs,
                      [this] { return GetFileAttributesA(m_link.c_str()) == INVALID_FILE_ATTRIBUTES; });
}

bool UnixFolderLink::Made() const {
    const DWORD attributes = GetFileAttributesA(m_link.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

}  // namespace testing_support
