#include "installlog/InstallLogFile.h"

#include "framework/Handles.h"
#include "framework/TextFile.h"

#include <windows.h>

namespace installlog {

namespace {

// Appended to the log's name for the file written before it replaces the log.
constexpr char kPendingSuffix[] = ".new";
// Bytes read per call.
constexpr DWORD kReadChunk = 1u << 20;

// Attributes that keep a file from being replaced or re-created in place.
constexpr DWORD kBlockingAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

void MakeReplaceable(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
        (attributes & kBlockingAttributes))
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

void WritePending(const std::string& pending, const std::string& text) {
    MakeReplaceable(pending);  // left over from an interrupted run
    CTextFile file(pending);
    file.WriteText(text);
    file.Close();
    SetFileAttributesOrThrow(pending, FILE_ATTRIBUTE_HIDDEN);
}

}  // namespace

std::string PendingLogPath(const std::string& path) { return path + kPendingSuffix; }

void WriteInstallLogFile(const std::string& path, const std::string& text) {
    const std::string pending = PendingLogPath(path);
    try {
        WritePending(pending, text);
        // A read-only old log would refuse to be replaced; hidden is fine for a rename.
        const DWORD old = GetFileAttributesA(path.c_str());
        if (old != INVALID_FILE_ATTRIBUTES && !(old & FILE_ATTRIBUTE_DIRECTORY) && (old & FILE_ATTRIBUTE_READONLY))
            SetFileAttributesA(path.c_str(), old & ~DWORD{FILE_ATTRIBUTE_READONLY});
        if (!MoveFileExA(pending.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            throw CFileException(GetLastError(), path);
    } catch (const CFileException& error) {
        MakeReplaceable(pending);
        DeleteFileA(pending.c_str());
        // The user knows the log, not its temporary name.
        throw CFileException(error.OsError(), path);
    }
}

std::string ReadInstallLogFile(const std::string& path) {
    UniqueFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.Valid()) throw CFileException(GetLastError(), path);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size)) throw CFileException(GetLastError(), path);
    if (static_cast<std::uint64_t>(size.QuadPart) > kLargestLogBytes) throw CFileException(ERROR_FILE_TOO_LARGE, path);

    std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        const size_t left = bytes.size() - got;
        DWORD read = 0;
        if (!ReadFile(file.Get(), &bytes[got], left < kReadChunk ? static_cast<DWORD>(left) : kReadChunk, &read,
                      nullptr))
            throw CFileException(GetLastError(), path);
        if (read == 0) break;  // the file shrank meanwhile: keep what arrived
        got += read;
    }
    bytes.resize(got);

    // Text mode: a carriage return right before a line feed does not arrive.
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) text += bytes[i];
    return text;
}

}  // namespace installlog
