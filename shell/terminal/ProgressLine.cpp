/*
 * Draws the progress meter either as a bar redrawn in place after a carriage return, or, for logs,
 * as the label once and " done" at the end. showProgress remembers the label and the last whole
 * percent, so an in-place bar is rewritten only when that percent changes.
 */
#include "shell/terminal/ProgressLine.h"

namespace shell {

std::string ProgressLine::line(const std::string& label, int position, int range)
{
    // The products are taken in long long so that position times 30 or 100 cannot overflow int:
    // 2000000000 of 2000000000 gives 30 cells and 100%.
    const int cells = range > 0 ? static_cast<int>(static_cast<long long>(position) * kProgressBarCells / range) : 0;
    const int percent = range > 0 ? static_cast<int>(static_cast<long long>(position) * 100 / range) : 0;
    return label + " [" + std::string(static_cast<std::size_t>(cells), '#') +
           std::string(static_cast<std::size_t>(kProgressBarCells - cells), ' ') + "] " + std::to_string(percent) + "%";
}

void ProgressLine::showProgress(const std::string& label, int position, int range)
{
    const int percent = range > 0 ? static_cast<int>(static_cast<long long>(position) * 100 / range) : 0;
    if (!shown_ || label != label_) {
        shown_ = true;
        label_ = label;
        percent_ = -1;
        if (!inPlace_)
            std::fprintf(out_, "%s ...", label.c_str());
    }
    if (inPlace_ && percent != percent_)
        std::fprintf(out_, "\r%s", line(label, position, range).c_str());
    percent_ = percent;
    std::fflush(out_);
}

void ProgressLine::endProgress()
{
    if (!shown_)
        return;
    if (inPlace_)
        std::fprintf(out_, "\r%s\n", line(label_, 1, 1).c_str());
    else
        std::fprintf(out_, " done\n");
    std::fflush(out_);
    shown_ = false;
}

} // namespace shell
