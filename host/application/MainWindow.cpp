#include "host/application/MainWindow.h"

namespace host {
namespace {

// Backspace removes a whole UTF-8 character, not its last byte.
void eraseLastCharacter(std::string& typed)
{
    while (!typed.empty()) {
        const auto byte = static_cast<unsigned char>(typed.back());
        typed.pop_back();
        if ((byte & 0xC0) != 0x80)
            return;
    }
}

} // namespace

bool MainWindow::post(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    if (queue_.size() >= kMaxQueuedMessages)
        return false;
    queue_.push_back({message, wParam, lParam});
    return true;
}

bool MainWindow::takeMessage(WindowMessage& message)
{
    if (queue_.empty())
        return false;
    message = queue_.front();
    queue_.pop_front();
    return true;
}

bool MainWindow::takeTypedLine(std::string& line)
{
    for (WindowMessage message; takeMessage(message);) {
        if (message.message != kCharMessage || message.wParam > 0xFF)
            continue;
        const char c = static_cast<char>(message.wParam);
        if (c == kCarriageReturn || c == kLineFeed) {
            line = typing_;
            typing_.clear();
            return true;
        }
        if (c == kBackspace)
            eraseLastCharacter(typing_);
        else if (c == kEscape)
            typing_.clear();
        else
            typing_ += c;
    }
    return false;
}

void MainWindow::clear()
{
    queue_.clear();
    typing_.clear();
}

} // namespace host
