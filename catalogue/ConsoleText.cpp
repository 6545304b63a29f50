// SPDX-License-Identifier: MIT
#include "catalogue/ConsoleText.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

namespace {

#ifdef _WIN32
// The console behind the stream, or nullptr when it is redirected.
HANDLE ConsoleOf(std::FILE* stream) {
  auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr) {
    // A window program has no streams of its own: the console it was
    // started from, if any, takes the text (caravan.exe --version).
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
      return nullptr;
    static const HANDLE parent =
        CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    handle = parent;
  }
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}
#endif

} // namespace

void WriteConsoleText(std::FILE* stream, const QByteArray& utf8) {
#ifdef _WIN32
  if (HANDLE console = ConsoleOf(stream)) {
    std::fflush(stream);
    const QString text = QString::fromUtf8(utf8);
    DWORD written = 0;
    WriteConsoleW(console, reinterpret_cast<const wchar_t*>(text.utf16()), DWORD(text.size()), &written, nullptr);
    return;
  }
#endif
  std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stream);
  std::fflush(stream);
}

void WriteConsoleText(std::FILE* stream, const QString& text) { WriteConsoleText(stream, text.toUtf8()); }
