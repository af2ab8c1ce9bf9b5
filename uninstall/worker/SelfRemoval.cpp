#include "uninstall/worker/SelfRemoval.h"

#include "framework/Handles.h"
#include "framework/Strings.h"

#include <windows.h>

#include <vector>

namespace {

// At the root of the current drive: the same text names the file, starts it and is deleted last.
constexpr char kBatchPath[] = "\\DelUS.bat";
// The batch runs in the root of the current drive.
constexpr char kBatchFolder[] = "\\";
// Arguments: the program twice, its folder, the batch. Line 3 clears a file of that name from the
// drive's root, as the product's batch always has.
constexpr char kBatchTemplate[] =
    ":Repeat\r\ndel \"%s\"\r\ndel \"Filedelr.avi\"\r\nif exist \"%s\" goto Repeat\r\nrmdir \"%s\"\r\ndel \"%s\"\r\n";

// The command interpreter's del refuses these, while "if exist" still sees the file: the batch would
// loop for ever. Setup keeps a read-only medium's attributes on top-level files such as this program.
constexpr DWORD kAttributesDelRefuses = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

void LetDelRemove(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & kAttributesDelRefuses))
        SetFileAttributesA(path.c_str(), attributes & ~kAttributesDelRefuses);
}

bool WriteBatch(const std::string& program) {
    UniqueFile batch(CreateFileA(kBatchPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!batch.Valid()) return false;
    const std::string text = RemovalBatchText(program);
    DWORD written = 0;
    const bool complete = WriteFile(batch.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                          written == text.size();
    if (CloseHandle(batch.Release()) && complete) return true;
    // A cut batch could run a cut del command: it is never started.
    DeleteFileA(kBatchPath);
    return false;
}

}  // namespace

std::string RemovalBatchText(const std::string& programPath) {
    const size_t slash = FindLastBackslash(programPath);
    const std::string folder = slash == std::string::npos ? programPath : programPath.substr(0, slash);
    return FormatText(kBatchTemplate, programPath.c_str(), programPath.c_str(), folder.c_str(), kBatchPath);
}

void ScheduleSelfRemoval() {
    const std::string program = ModuleFilePath(nullptr);
    LetDelRemove(program);
    if (!WriteBatch(program)) return;

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    std::vector<char> command(kBatchPath, kBatchPath + sizeof kBatchPath);
    PROCESS_INFORMATION batch{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED | IDLE_PRIORITY_CLASS,
                        nullptr, kBatchFolder, &startup, &batch))
        return;
    // All three while the batch is still suspended: it must not get ahead of this program.
    SetThreadPriority(batch.hThread, THREAD_PRIORITY_IDLE);
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    SetPriorityClass(GetCurrentProcess(), HIGH_PRIORITY_CLASS);
    CloseHandle(batch.hProcess);
    ResumeThread(batch.hThread);
    CloseHandle(batch.hThread);
}
